#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/painter.h"
#include "replayer/replay_delete_dlg.h"
#include "replayer/replay_list_ctrl.h"
#include "replayer/replay_rows.h"
#include "replayer/replay_view_dlg.h"
#include "skin/skin_button.h"

inline constexpr int IDD_REPLAYER_DIALOG = 102;
inline constexpr int IDC_REPLAY_VIEW = 1001;
inline constexpr int IDC_REPLAY_DELETE = 1015;
inline constexpr int IDC_REPLAY_REFRESH = 1019;
inline constexpr int IDC_TOP_CLOSE = 1020;
inline constexpr int IDC_TOP_MINIMIZE = 1021;
inline constexpr int kReplayerWidth = 717;
inline constexpr int kReplayerHeight = 572;

// The viewer's window: the list of saved replays with play, delete and refresh, dragged by its
// background. It plays a replay named on the command line before it shows, and one dropped
// on it.
class CReplayerDlg : public plat::Dialog {
public:
    CReplayerDlg();
    ~CReplayerDlg() override;

    void SetCmdLineFile(std::string path) { m_strCmdFile = std::move(path); }
    const std::filesystem::path& GetWorkFolder() const { return m_szWorkFolder; }
    std::filesystem::path GetReplayFolder() const { return m_szWorkFolder / "Replay"; }

    // Rebuilds the index from the replay folder and fills the list anew, newest first.
    void RefreshReplayList();
    void OnReplayView();
    void OnDeleteReplay();
    // Plays one file, as the command line and a drop do.
    void PlayReplay(const std::string& path);
    // Asks whether to delete one file, and deletes it.
    void ConfirmDelete(const std::string& path);

    int GetReplayCount() const { return m_nReplayCount; }
    CReplayListCtrl& GetList() { return m_ListCtrl; }

    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

protected:
    bool onInitDialog() override;
    bool onCommand(int controlId, int notifyCode) override;
    void onPaint(plat::Painter& painter) override;

private:
    bool CreateButtons();
    void OnDropFiles();

    CReplayDeleteDlg m_DeleteDlg;
    CReplayViewDlg m_ViewDlg;
    CReplayListCtrl m_ListCtrl;
    plat::Bitmap m_bmpBack;
    CSkinButton m_btnView, m_btnClose, m_btnDelete, m_btnRefresh, m_btnTopClose, m_btnMinimize;
    std::string m_strCmdFile;
    std::filesystem::path m_szWorkFolder;
    std::vector<CReplayInfo> m_ReplayInfo;
    int m_nReplayCount = 0;
};

// The main dialog while it exists.
extern CReplayerDlg* gReplayerDlg;
