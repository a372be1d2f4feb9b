#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/painter.h"
#include "platform/settings.h"
#include "skin/skin_button.h"

// The folder a first install offers: the setting "DefaultInstallPath", by default
// $XDG_DATA_HOME/Quorvelle/Corvantile (~/.local/share/... when XDG_DATA_HOME is unset).
std::string DefaultInstallPath(const plat::Settings& settings = plat::Settings::global());

// Asks the user for a folder: the one chosen (as on disk), or nothing when the browser was
// cancelled or could not run.
using FolderBrowser = std::function<std::optional<std::filesystem::path>()>;

// The picture dialog that asks for the install folder on a first install: the path's edit
// box, a browse button for the desktop's folder browser, setup and a close button. Setup
// creates the folder with all its parents and ends with IDOK; a path that cannot be created,
// or that names something other than a folder, keeps the dialog open with the reason.
class CInstallFolderDlg : public plat::Dialog {
public:
    static constexpr int IDD_INSTALL_FOLDER = 138;
    static constexpr int IDC_SETUP = 1004;
    static constexpr int IDC_BROWSE = 1005;
    static constexpr int IDC_PATH = 1006;
    // Bytes the edit box takes.
    static constexpr int kPathLimit = 256;

    // initialPath: shown in the edit box (as on disk). Without a browser the desktop's folder
    // browser runs.
    explicit CInstallFolderDlg(plat::Window* owner, std::string initialPath = DefaultInstallPath(),
                               FolderBrowser browser = {});

    // After IDOK: the absolute folder created or found (as on disk).
    std::string GetInstallPath() const { return m_strInstallPath; }
    // The edit box's text as on disk.
    std::string GetPathText() const;

protected:
    bool onInitDialog() override;
    bool onCommand(int controlId, int notifyCode) override;
    void onPaint(plat::Painter& painter) override;
    void onDestroy() override;

private:
    bool CreateButton(CSkinButton& button, int controlId, int normal, int over, int down);
    void OnBrowse();
    void OnSetup();

    std::string m_strPath;
    std::string m_strInstallPath;
    FolderBrowser m_Browser;
    plat::Bitmap m_bmpBack;
    plat::EditControl m_Edit;
    CSkinButton m_btnCancel;
    CSkinButton m_btnBrowse;
    CSkinButton m_btnSetup;
};
