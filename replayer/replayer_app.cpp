/*
 * Runs the main dialog to its end and then registers the replay file type, so the registration
 * never delays the window. The exit code is 0 even when the registration fails.
 */
#include "replayer/replayer_app.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/spawn.h"
#include "replayer/replay_args.h"
#include "replayer/replayer_dlg.h"
#include "replayer/viewer_images.h"

CReplayerApp gReplayerApp;

int CReplayerApp::InitInstance(int argc, const char* const* argv) {
    {
        // The block destroys the dialog, which also clears gReplayerDlg, before the file type is
        // written.
        CReplayerDlg dialog;
        dialog.SetCmdLineFile(GetReplayFileFromArgs(argc, argv));
        dialog.doModal();
    }
    // However the dialog ended.
    RegisterShellFileType("kvr", "CorvantileReplay");
    return 0;
}

bool CReplayerApp::RegisterShellFileType(std::string_view extension,
                                         std::string_view progId) const {
    std::string cleaned(extension);
    // ".kvr" and "kvr" both become "kvr", while an extension of only dots and spaces ends up empty
    // and is refused.
    std::erase(cleaned, ' ');
    std::erase(cleaned, '.');
    if (cleaned.empty() || progId.empty()) return false;
    namespace fs = std::filesystem;
    std::error_code error;
    // The running program itself, absolute, whatever its command line said.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return false;
    const fs::path folder = program.parent_path();
    const FileTypePlaces places{UserDataHome(), program, folder,
                                ViewerImagePath(folder, "replayer_icon.png")};
    const CommandRunner spawn = [](const std::string& name, const std::vector<std::string>& args) {
        plat::spawnProgram(name, args);
    };
    // A runner given to SetCommandRunner takes precedence over really starting programs.
    return WriteFileType(cleaned, progId, places, m_Run ? m_Run : spawn);
}
