/*
 * Shows one replay in a modal window: the player on top, a background strip with the buttons below
 * it. The path and the work folder must be set before doModal, because onInitDialog reads both to
 * load the pictures and start the player. Closing ends the dialog, while deleting is handed to the
 * main dialog through gReplayerDlg.
 */
#include "replayer/replay_view_dlg.h"

#include "replayer/player/player_layout.h"
#include "replayer/replayer_dlg.h"
#include "replayer/viewer_images.h"

namespace {

const plat::Rect kPlayerRect{0, 0, kPlayerWidth, kPlayerHeight};
constexpr int kBottomTop = kPlayerHeight;

const ViewerButtonFace kUpload{IDC_REPLAY_UPLOAD, {7, 410, 82, 440}, "btn_replay_upload", true};
const ViewerButtonFace kDelete{IDC_REPLAY_VIEW_DELETE, {82, 410, 157, 440}, "btn_replay_delete"};
const ViewerButtonFace kClose{IDC_REPLAY_VIEW_CLOSE, {395, 410, 497, 440}, "btn_replay_close"};

}  // namespace

CReplayViewDlg::CReplayViewDlg(plat::Window* owner) : plat::Dialog(IDD_REPLAY_VIEW, owner) {
    setSize(kReplayViewWidth, kReplayViewHeight);
    setDragBand(kReplayViewHeight);
}

bool CReplayViewDlg::onInitDialog() {
    setTitle("Corvantile Replayer");
    m_bmpBottom = LoadViewerImage(m_szWorkFolder, "replayBottom_background.bmp");
    // A control that cannot be made ends the setup early, yet the dialog still opens with what
    // exists so far.
    if (!CreateViewerButton(m_btnUpload, *this, kUpload, m_szWorkFolder)) return true;
    // The upload button is shown in its disabled look, and its command below does nothing.
    m_btnUpload.enable(false);
    if (!CreateViewerButton(m_btnClose, *this, kClose, m_szWorkFolder) ||
        !CreateViewerButton(m_btnDelete, *this, kDelete, m_szWorkFolder)) {
        return true;
    }
    if (!m_Player.Create(*this, IDC_REPLAY_PLAYER, kPlayerRect)) return true;
    m_Player.SetMovie((m_szWorkFolder / "kv_replayer.swf").string());
    m_Player.SetVariable("repl.url", m_strReplayPath);
    return true;
}

bool CReplayViewDlg::onCommand(int controlId, int) {
    switch (controlId) {
        case IDC_REPLAY_UPLOAD:
            return true;
        case IDC_REPLAY_VIEW_CLOSE:
            onOK();
            return true;
        case IDC_REPLAY_VIEW_DELETE:
            if (gReplayerDlg != nullptr) gReplayerDlg->ConfirmDelete(m_strReplayPath);
            return true;
        default:
            return false;
    }
}

void CReplayViewDlg::onPaint(plat::Painter& painter) {
    painter.bitBlt(0, kBottomTop, m_bmpBottom.width(), m_bmpBottom.height(), m_bmpBottom);
}

void CReplayViewDlg::onDestroy() {
    // The main dialog keeps this object and opens it again for the next replay, so the pictures of
    // one showing are released here.
    m_btnUpload.FreeBitmaps();
    m_btnClose.FreeBitmaps();
    m_btnDelete.FreeBitmaps();
}
