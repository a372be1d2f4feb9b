/*
 * Runs an external folder chooser, waits for it and turns its printed answer into a path.
 */
#include "platform/folder_browser.h"

#include "platform/message_box.h"
#include "platform/spawn.h"
#include "platform/trace.h"

namespace plat {

std::optional<std::filesystem::path> browseForFolder() {
    if (!hasDesktop()) return std::nullopt;
    return runFolderBrowser("zenity");
}

std::optional<std::filesystem::path> runFolderBrowser(const std::string& program) {
    std::optional<std::string> chosen =
        runProgramForOutput(program, {"--file-selection", "--directory"});
    // Cancelled, the browser ends with status 1; its answer ends with a line feed.
    if (!chosen) return std::nullopt;
    // Only line ends are stripped: blanks may belong to the folder's name.
    while (!chosen->empty() && (chosen->back() == '\n' || chosen->back() == '\r')) {
        chosen->pop_back();
    }
    // A line feed still inside means several lines, which can't be told from one path, so the
    // answer is refused.
    if (chosen->empty() || chosen->find('\n') != std::string::npos) {
        trace("folder browser: no single folder in its answer");
        return std::nullopt;
    }
    return std::filesystem::path(*chosen);
}

}  // namespace plat
