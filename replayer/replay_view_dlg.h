#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/painter.h"
#include "replayer/player/replay_player_ctrl.h"
#include "skin/skin_button.h"

inline constexpr int IDD_REPLAY_VIEW = 136;
inline constexpr int IDC_REPLAY_PLAYER = 1000;
inline constexpr int IDC_REPLAY_UPLOAD = 1016;
inline constexpr int IDC_REPLAY_VIEW_CLOSE = 1017;
inline constexpr int IDC_REPLAY_VIEW_DELETE = 1018;
inline constexpr int kReplayViewWidth = 510;
inline constexpr int kReplayViewHeight = 472;

// Plays one replay in its player control, or shows why the file cannot be played. Its delete
// button asks the main dialog to delete the file; the dialog stays open.
class CReplayViewDlg : public plat::Dialog {
public:
    explicit CReplayViewDlg(plat::Window* owner);

    void SetReplayPath(std::string path) { m_strReplayPath = std::move(path); }
    void SetWorkFolder(std::filesystem::path folder) { m_szWorkFolder = std::move(folder); }
    // The player, and the texts its header (or its refusal) shows.
    CReplayPlayerCtrl& GetPlayer() { return m_Player; }
    std::vector<std::string> GetShownLines() const { return m_Player.ShownLines(); }

protected:
    bool onInitDialog() override;
    bool onCommand(int controlId, int notifyCode) override;
    void onPaint(plat::Painter& painter) override;
    void onDestroy() override;

private:
    std::string m_strReplayPath;
    std::filesystem::path m_szWorkFolder;
    CReplayPlayerCtrl m_Player;
    plat::Bitmap m_bmpBottom;
    CSkinButton m_btnUpload, m_btnClose, m_btnDelete;
};
