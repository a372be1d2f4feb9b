#pragma once
#include <filesystem>
#include <string>

#include "platform/dialog.h"
#include "platform/painter.h"
#include "skin/skin_button.h"

inline constexpr int IDD_REPLAY_DELETE = 134;
inline constexpr int kReplayDeleteWidth = 374;
inline constexpr int kReplayDeleteHeight = 134;

// Asks whether a replay is to be deleted, naming it by its own summary, and deletes it.
class CReplayDeleteDlg : public plat::Dialog {
public:
    explicit CReplayDeleteDlg(plat::Window* owner);

    void SetReplayPath(std::string path) { m_strReplayPath = std::move(path); }
    void SetWorkFolder(std::filesystem::path folder) { m_szWorkFolder = std::move(folder); }
    // "[date channel / rank]" of the file to delete.
    const std::string& GetReplayText() const { return m_strReplayText; }
    void OnDelete();

protected:
    bool onInitDialog() override;
    bool onCommand(int controlId, int notifyCode) override;
    void onPaint(plat::Painter& painter) override;
    void onDestroy() override;

private:
    std::string m_strReplayPath;
    std::string m_strReplayText;
    std::filesystem::path m_szWorkFolder;
    plat::Bitmap m_bmpBack;
    CSkinButton m_btnDelete, m_btnCancel;
};
