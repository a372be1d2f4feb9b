#include "replayer/replay_view_dlg.h"

#include <cinttypes>
#include <cstdio>

#include "platform/draw_text.h"
#include "platform/edit_control.h"
#include "replay/replay_reader.h"
#include "replayer/replayer_dlg.h"
#include "replayer/viewer_images.h"

namespace {

const plat::Rect kPlayerRect{0, 0, 504, 405};
constexpr int kBottomTop = 405;
constexpr int kLineHeight = 18;
constexpr int kTextMargin = 16;
constexpr plat::ColorRef kPlayerBack = 0x2F4F1F;
constexpr plat::ColorRef kPlayerText = 0xFFFFFF;

const ViewerButtonFace kUpload{IDC_REPLAY_UPLOAD, {7, 410, 82, 440}, "btn_replay_upload", true};
const ViewerButtonFace kDelete{IDC_REPLAY_VIEW_DELETE, {82, 410, 157, 440}, "btn_replay_delete"};
const ViewerButtonFace kClose{IDC_REPLAY_VIEW_CLOSE, {395, 410, 497, 440}, "btn_replay_close"};

std::string Format(const char* format, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// What the player area says of a replay.
std::vector<std::string> DescribeReplay(const std::string& path) {
    const auto read = ReadReplayFile(path);
    if (const auto* error = std::get_if<ReplayError>(&read)) {
        return {"This replay file cannot be played.", error->Message()};
    }
    const Replay& replay = std::get<Replay>(read);
    const ReplayInfo& info = replay.info;
    std::vector<std::string> lines = {
        Format("%s  %s%s", info.channel.c_str(), info.room.c_str(),
               info.observer ? "  Observer" : ""),
        Format("Blinds %" PRId64 " / %" PRId64 "  Ante %" PRId64, info.smallBlind, info.bigBlind,
               info.ante),
    };
    for (const ReplayPlayer& player : info.players) {
        lines.push_back(Format("%d  %s  %" PRId64, player.number, player.id.c_str(), player.chips));
    }
    std::string winners;
    for (const std::string& id : replay.result.winners)
        winners += (winners.empty() ? "" : ", ") + id;
    lines.push_back("Winner: " + winners);
    lines.push_back("Rank of Winner: " + replay.result.ranking);
    lines.push_back("Playback is not built yet.");
    return lines;
}

}  // namespace

CReplayViewDlg::CReplayViewDlg(plat::Window* owner) : plat::Dialog(IDD_REPLAY_VIEW, owner) {
    setSize(kReplayViewWidth, kReplayViewHeight);
    setDragBand(kReplayViewHeight);
}

bool CReplayViewDlg::onInitDialog() {
    setTitle("Corvantile Replayer");
    m_bmpBottom = LoadViewerImage(m_szWorkFolder, "replayBottom_background.bmp");
    if (!CreateViewerButton(m_btnUpload, *this, kUpload, m_szWorkFolder)) return true;
    m_btnUpload.enable(false);
    if (!CreateViewerButton(m_btnClose, *this, kClose, m_szWorkFolder) ||
        !CreateViewerButton(m_btnDelete, *this, kDelete, m_szWorkFolder)) {
        return true;
    }
    m_Lines = DescribeReplay(m_strReplayPath);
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
    painter.fillRect({0, 0, kReplayViewWidth, kBottomTop}, kPlayerBack);
    painter.setFont(plat::defaultEditFont());
    painter.setBackgroundTransparent(true);
    painter.setTextColor(kPlayerText);
    int top = kTextMargin;
    for (const std::string& line : m_Lines) {
        plat::Rect box{kTextMargin, top, kPlayerRect.right - kTextMargin, top + kLineHeight};
        painter.drawText(line, box, plat::DT_LEFT | plat::DT_SINGLELINE | plat::DT_NOPREFIX);
        top += kLineHeight;
    }
    painter.bitBlt(0, kBottomTop, m_bmpBottom.width(), m_bmpBottom.height(), m_bmpBottom);
}

void CReplayViewDlg::onDestroy() {
    m_btnUpload.FreeBitmaps();
    m_btnClose.FreeBitmaps();
    m_btnDelete.FreeBitmaps();
}
