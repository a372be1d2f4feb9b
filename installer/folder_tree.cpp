/*
 * Creates nested folders and deletes whole trees without following symbolic links. Both functions
 * examine a path with symlink_status, which reports a link as a link, before they change anything
 * there.
 */
#include "installer/folder_tree.h"

#include <system_error>

#include "installer/safe_path.h"
#include "platform/trace.h"

bool CreateFolderPath(const std::filesystem::path& base, std::string_view path) {
    if (path.empty()) return true;
    // The whole path is judged before the first level is made, so an unsafe later part leaves no
    // folders behind.
    if (!IsSafeRelativePath(path)) return false;
    std::filesystem::path level = base;
    while (!path.empty()) {
        // "data/img" yields "data" and leaves "img"; with no slash left, the rest is taken whole
        // and the loop ends. A doubled slash gives an empty component, which is skipped.
        const size_t slash = path.find('/');
        const std::string_view component = path.substr(0, slash);
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
        if (component.empty()) continue;
        level /= component;
        std::error_code error;
        const auto status = std::filesystem::symlink_status(level, error);
        if (std::filesystem::is_symlink(status)) {
            plat::trace("refusing to follow the symbolic link %s", level.c_str());
            return false;
        }
        if (std::filesystem::exists(status)) {
            if (!std::filesystem::is_directory(status)) return false;
            continue;
        }
        std::filesystem::create_directory(level, error);
        // Levels created before the failure are left in place.
        if (error) return false;
    }
    return true;
}

bool DeleteFolderTree(const std::filesystem::path& folder) {
    std::error_code error;
    // "name/" names the folder itself, not a link to it.
    const std::filesystem::path target = folder.has_filename() ? folder : folder.parent_path();
    // A missing folder is reported as false too, not as already deleted.
    const auto status = std::filesystem::symlink_status(target, error);
    if (!std::filesystem::is_directory(status)) {
        if (std::filesystem::is_symlink(status)) {
            plat::trace("not deleting through the symbolic link %s", target.c_str());
        }
        return false;
    }
    std::filesystem::remove_all(target, error);
    return !error;
}
