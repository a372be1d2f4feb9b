/*
 * Finds the program's folder and maps paths written for a file system that ignores letter case
 * onto one that does not. resolvePath walks the text component by component, and matchComponent
 * looks each one up in the folder reached so far, so an early match decides where the later ones
 * are searched.
 */
#include "platform/paths.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace plat {
namespace {

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::filesystem::path matchComponent(const std::filesystem::path& folder,
                                     const std::string& component) {
    std::error_code ec;
    std::filesystem::path exact = folder / component;
    // The link itself is examined, not its target, so a dangling symbolic link also counts as an
    // exact match.
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, ec))) return exact;
    // A folder that is missing or cannot be opened sets ec and gives an empty listing, so the
    // component stays as given. If several names differ only in case, the first one listed wins.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (equalsIgnoringAsciiCase(name, component)) return entry.path();
    }
    return exact;
}

}  // namespace

std::filesystem::path programFile() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

std::filesystem::path programFolder() {
    // A variable set to an empty text counts as not set.
    if (const char* dir = std::getenv("CORVANTILE_PROGRAM_DIR"); dir != nullptr && dir[0] != '\0') {
        return dir;
    }
    const std::filesystem::path exe = programFile();
    std::error_code ec;
    return exe.empty() ? std::filesystem::current_path(ec) : exe.parent_path();
}

std::filesystem::path resolvePath(std::string_view systemPath, const std::filesystem::path& base) {
    std::string text(systemPath);
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    std::filesystem::path result =
        (!text.empty() && text[0] == '/') ? std::filesystem::path("/") : base.lexically_normal();
    // Drops a trailing slash: "/game/" becomes "/game". Otherwise a following ".." would remove
    // just the slash and stay in the same folder.
    if (result.has_parent_path() && !result.has_filename()) result = result.parent_path();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        std::string component = text.substr(start, end - start);
        start = end + 1;
        if (component.empty() || component == ".") continue;
        if (component == "..") {
            // Works on the path's text without following symbolic links; at "/" it stays at "/".
            result = result.parent_path();
            continue;
        }
        // With base "/game" holding a folder "Data", "DATA\a.bmp" first gives "/game/Data", and
        // a.bmp is then looked up in there.
        result = matchComponent(result, component);
    }
    return result;
}

}  // namespace plat
