/*
 * Decides from the text alone whether a name may become a path, without looking at the file
 * system. IsSafeRelativePath splits at "/" and tests each non-empty piece with
 * IsSafePathComponent; JoinInside builds a path only from a name that passed.
 */
#include "installer/safe_path.h"

namespace {

bool IsControlByte(char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control bytes
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// Calls visit for every non-empty component of a "/"-separated path until it returns false.
template <typename Visit>
bool ForEachComponent(std::string_view path, Visit visit) {
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view component = path.substr(0, slash);
        if (!component.empty() && !visit(component)) return false;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return true;
}

}  // namespace

bool IsSafePathComponent(std::string_view component) {
    if (component.empty() || component == "." || component == "..") return false;
    for (const char c : component) {
        if (c == '/' || c == '\\' || c == ':' || IsControlByte(c)) return false;
    }
    return true;
}

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    bool anyComponent = false;
    // "data//maps/" is tested as "data" and "maps" and passes; "data/../x" stops at "..".
    const bool safe = ForEachComponent(path, [&](std::string_view component) {
        anyComponent = true;
        return IsSafePathComponent(component);
    });
    return safe && anyComponent;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    if (folder.empty()) return std::string(name);
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& base,
                                                std::string_view relative) {
    // This also keeps absolute names out, for which base / relative would discard the base.
    if (!IsSafeRelativePath(relative)) return std::nullopt;
    return base / relative;
}
