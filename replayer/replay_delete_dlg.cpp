/*
 * Asks before one replay is deleted, and deletes it when the user agrees. onInitDialog builds the
 * shown text from the file's summary and loads the pictures from m_szWorkFolder, so that folder
 * and m_strReplayPath must be set before the dialog opens. OnDelete removes the file, has the
 * replayer dialog refresh its list and leaves through onCancel.
 */
#include "replayer/replay_delete_dlg.h"

#include "platform/draw_text.h"
#include "platform/edit_control.h"
#include "platform/message_box.h"
#include "replay/replay_summary.h"
#include "replayer/replay_delete.h"
#include "replayer/replayer_dlg.h"
#include "replayer/viewer_images.h"

namespace {

const plat::Rect kReplayTextRect{78, 32, 355, 44};
const plat::Rect kQuestionRect{78, 49, 355, 61};
const ViewerButtonFace kDelete{plat::IDOK, {176, 82, 261, 112}, "btn_wd_delete"};
const ViewerButtonFace kCancel{plat::IDCANCEL, {265, 82, 350, 112}, "btn_wd_cancel"};

}  // namespace

CReplayDeleteDlg::CReplayDeleteDlg(plat::Window* owner) : plat::Dialog(IDD_REPLAY_DELETE, owner) {
    setSize(kReplayDeleteWidth, kReplayDeleteHeight);
    // The drag band is as high as the dialog, so a drag can start at any height.
    setDragBand(kReplayDeleteHeight);
}

bool CReplayDeleteDlg::onInitDialog() {
    // The file's own summary names it, whichever way it was reached.
    const ReplaySummary summary = ReadReplaySummaryFile(m_strReplayPath).value_or(ReplaySummary{});
    // A file whose summary cannot be read shows as "[  / ]" and can still be deleted.
    m_strReplayText = "[" + summary.date + " " + summary.channel + " / " + summary.rank + "]";
    m_bmpBack = LoadViewerImage(m_szWorkFolder, "window_delete_background.bmp");
    CreateViewerButton(m_btnDelete, *this, kDelete, m_szWorkFolder) &&
        CreateViewerButton(m_btnCancel, *this, kCancel, m_szWorkFolder);
    return true;
}

bool CReplayDeleteDlg::onCommand(int controlId, int) {
    // Cancel and other commands are reported as not handled here.
    if (controlId != plat::IDOK) return false;
    OnDelete();
    return true;
}

void CReplayDeleteDlg::OnDelete() {
    std::string error;
    // Missing counts as done: the file is gone, so the list is refreshed and the dialog left as
    // after a removal. On a failure the dialog stays open after the message.
    if (DeleteReplayFile(m_strReplayPath, error) == DeleteOutcome::Failed) {
        plat::showMessageBox(error, "Corvantile Replayer");
        return;
    }
    if (gReplayerDlg != nullptr) gReplayerDlg->RefreshReplayList();
    onCancel();
}

void CReplayDeleteDlg::onPaint(plat::Painter& painter) {
    painter.bitBlt(0, 0, m_bmpBack.width(), m_bmpBack.height(), m_bmpBack);
    painter.setFont(plat::defaultEditFont());
    painter.setBackgroundTransparent(true);
    painter.setTextColor(0x000000);
    // The rows are 12 pixels, less than the layer's font with its descenders: unclipped, a
    // "y" or a "$" shows whole.
    const std::uint32_t format =
        plat::DT_LEFT | plat::DT_SINGLELINE | plat::DT_NOPREFIX | plat::DT_NOCLIP;
    plat::Rect box = kReplayTextRect;
    painter.drawText(m_strReplayText, box, format);
    box = kQuestionRect;
    painter.drawText("Do you really delete this file?", box, format);
}

void CReplayDeleteDlg::onDestroy() {
    // The pictures are let go with the window; onInitDialog loads them again for the next one.
    m_bmpBack = {};
    m_btnDelete.FreeBitmaps();
    m_btnCancel.FreeBitmaps();
}
