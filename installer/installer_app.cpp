/*
 * Runs the installer from start to exit status: the HTTP layer comes up first, then the modal
 * patcher dialog, and last the program which that dialog hands back. A failing stage returns 1 at
 * once, so the later ones can rely on the earlier ones having worked.
 */
#include "installer/installer_app.h"

#include <cstdio>

#include "installer/patcher_dlg.h"
#include "platform/http_client.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace {

constexpr const char* kProgramName = "CorvantileInstaller";

}  // namespace

std::string InstallerAppName() {
    // Only the last extension is dropped: "setup.v2.exe" gives "setup.v2".
    const std::string stem = plat::programFile().stem().string();
    return stem.empty() ? kProgramName : stem;
}

std::string InstallerFileName() {
    const std::string name = plat::programFile().filename().string();
    return name.empty() ? kProgramName : name;
}

int CInstallerApp::InitInstance() {
    if (!plat::startHttp()) {
        plat::showMessageBox("Windows sockets initialization failed.", InstallerAppName());
        return 1;
    }
    CPatcherDlg patcher;
    if (patcher.doModal() != plat::IDOK) return 1;
    const std::optional<FlaggedProgram>& program = patcher.GetStartProgram();
    if (!program) return 0;
    std::string error;
    if (!StartFlaggedProgram(*program, error)) {
        std::fprintf(stderr, "%s: %s\n", InstallerAppName().c_str(), error.c_str());
        return 1;
    }
    return 0;
}
