/*
 * Lets the user type or browse for an install folder and creates it. The edit box holds CP949 text
 * while paths are UTF-8, so text is converted on its way in and out, with GetPathText as the way
 * back. Browsing only fills the box; OnSetup reads it afresh, makes the path absolute, creates the
 * folder and closes the dialog only when that succeeds.
 */
#include "installer/install_folder_dlg.h"

#include <cstdlib>
#include <system_error>

#include "installer/installer_art.h"
#include "platform/encoding.h"
#include "platform/folder_browser.h"
#include "platform/message_box.h"
#include "platform/trace.h"

namespace {

// The window takes its size from the background picture; these serve when that cannot be loaded.
constexpr int kFallbackWidth = 390;
constexpr int kFallbackHeight = 134;
const plat::Rect kEditRect{26, 59, 286, 77};
constexpr plat::Point kCancelAt{365, 6};
constexpr plat::Point kBrowseAt{292, 55};
constexpr plat::Point kSetupAt{155, 97};
// White on the background's black field.
constexpr std::uint32_t kEditText = 0xF3F3F3;
constexpr std::uint32_t kEditBack = 0x000000;

// The folder Setup makes of a typed path: absolute, without "." and ".." steps or a trailing
// separator.
std::filesystem::path AbsoluteFolder(const std::filesystem::path& typed, std::error_code& error) {
    // "/opt/a/../b/" normalizes to "/opt/b/", whose file name is empty, so the parent step below
    // turns it into "/opt/b". The root "/" has no file name either but is kept. A relative path is
    // completed from the current folder.
    std::filesystem::path folder = std::filesystem::absolute(typed, error).lexically_normal();
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path()) {
        folder = folder.parent_path();
    }
    return folder;
}

}  // namespace

std::string DefaultInstallPath(const plat::Settings& settings) {
    std::filesystem::path data;
    // A relative XDG_DATA_HOME is ignored and HOME is used instead. With neither usable, the
    // fallback stays a relative path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        data = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        data = std::filesystem::path(home) / ".local" / "share";
    }
    const std::string fallback = (data / "Quorvelle" / "Corvantile").string();
    return settings.getString("DefaultInstallPath", fallback);
}

CInstallFolderDlg::CInstallFolderDlg(plat::Window* owner, std::string initialPath,
                                     FolderBrowser browser)
    : plat::Dialog(IDD_INSTALL_FOLDER, owner),
      m_strPath(std::move(initialPath)),
      m_Browser(browser ? std::move(browser) : FolderBrowser(plat::browseForFolder)),
      m_bmpBack(LoadInstallerBitmap(IDB_FOLDER_BACK)) {
    if (m_bmpBack.valid()) {
        setSize(m_bmpBack.width(), m_bmpBack.height());
    } else {
        setSize(kFallbackWidth, kFallbackHeight);
    }
    // Enter sets up the folder as the button does.
    setDefaultButton(IDC_SETUP);
}

std::string CInstallFolderDlg::GetPathText() const {
    return plat::cp949ToUtf8(m_Edit.text());
}

bool CInstallFolderDlg::onInitDialog() {
    setTitle("Corvantile");
    // The chain stops at the first control that cannot be created, and the dialog then ends as
    // cancelled.
    const bool created =
        CreateInstallerButton(m_btnCancel, *this, plat::IDCANCEL, kCancelAt, IDB_CANCEL_NORMAL,
                              IDB_CANCEL_OVER, IDB_CANCEL_DOWN) &&
        CreateInstallerButton(m_btnBrowse, *this, IDC_BROWSE, kBrowseAt, IDB_BROWSE_NORMAL,
                              IDB_BROWSE_OVER, IDB_BROWSE_DOWN) &&
        CreateInstallerButton(m_btnSetup, *this, IDC_SETUP, kSetupAt, IDB_SETUP_NORMAL,
                              IDB_SETUP_OVER, IDB_SETUP_DOWN) &&
        addEdit(m_Edit, IDC_PATH, kEditRect);
    if (!created) {
        plat::trace("the install folder dialog could not create its controls");
        endDialog(plat::IDCANCEL);
        return false;
    }
    m_Edit.setColors(kEditText, kEditBack);
    m_Edit.setLimit(kPathLimit);
    m_Edit.setText(plat::utf8ToCp949(m_strPath));
    // Read back so that the member matches what the box holds after the conversion, not the text
    // passed in.
    m_strPath = GetPathText();
    return true;
}

bool CInstallFolderDlg::onCommand(int controlId, int notifyCode) {
    // Other notifications, such as those of the edit box, are left unhandled.
    if (notifyCode != plat::BN_CLICKED) return false;
    switch (controlId) {
        case IDC_BROWSE:
            OnBrowse();
            return true;
        case IDC_SETUP:
            OnSetup();
            return true;
        default:
            return false;
    }
}

void CInstallFolderDlg::onPaint(plat::Painter& painter) {
    painter.bitBlt(0, 0, m_bmpBack.width(), m_bmpBack.height(), m_bmpBack);
}

void CInstallFolderDlg::onDestroy() {
    m_bmpBack = plat::Bitmap{};
}

void CInstallFolderDlg::OnBrowse() {
    const std::optional<std::filesystem::path> chosen = m_Browser();
    // A cancelled or failed browser leaves the typed path untouched.
    if (!chosen || chosen->empty()) return;
    m_Edit.setText(plat::utf8ToCp949(chosen->string()));
    m_strPath = GetPathText();
    invalidate();
}

void CInstallFolderDlg::OnSetup() {
    m_strPath = GetPathText();
    // An empty box does nothing: the dialog stays open without a message.
    if (m_strPath.empty()) return;
    std::error_code error;
    const std::filesystem::path folder = AbsoluteFolder(m_strPath, error);
    // A folder that already exists is no error here, so an existing one can be chosen again.
    if (!error) std::filesystem::create_directories(folder, error);
    // The second test of error keeps a failure of is_directory itself from being replaced by "not
    // a directory".
    if (!error && !std::filesystem::is_directory(folder, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        plat::trace("install folder %s: %s", folder.c_str(), error.message().c_str());
        plat::showMessageBox(plat::utf8ToCp949(error.message()), "Corvantile");
        return;
    }
    // Set only on success, so GetInstallPath stays empty while no folder has been accepted.
    m_strInstallPath = folder.string();
    endDialog(plat::IDOK);
}
