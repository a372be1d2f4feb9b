/*
 * Describes, checks and starts the program that a patch-list entry names. MakeFlaggedProgram
 * combines the install folder with the entry's path and folder, and StartFlaggedProgram runs
 * CheckFlaggedProgram before it touches the file, then sets the execute bits and spawns it. An
 * empty string stands for success in the check; otherwise it is the reason passed on to the
 * caller.
 */
#include "installer/flagged_program.h"

#include <system_error>

#include "platform/spawn.h"

namespace {

// Execute permission wherever there is read permission, and always for the owner.
std::filesystem::perms WithExecuteBits(std::filesystem::perms mode) {
    using std::filesystem::perms;
    // Mode 0640 becomes 0750: the owner and the reading group gain execute, the others gain
    // nothing.
    perms result = mode | perms::owner_exec;
    if ((mode & perms::group_read) != perms::none) result |= perms::group_exec;
    if ((mode & perms::others_read) != perms::none) result |= perms::others_exec;
    return result;
}

}  // namespace

FlaggedProgram MakeFlaggedProgram(const std::filesystem::path& installPath,
                                  const CPatchEntry& entry) {
    return FlaggedProgram{installPath, EntryPath(entry, entry.listedName),
                          std::string(EntryFolder(entry))};
}

std::string CheckFlaggedProgram(const FlaggedProgram& program) {
    std::error_code error;
    // canonical resolves every link and fails on a missing path, so both sides of the later
    // comparison are real locations.
    const std::filesystem::path root = std::filesystem::canonical(program.installPath, error);
    if (error) return "the install folder " + program.installPath.string() + " is missing";
    const std::filesystem::path file = program.CommandLine();
    const auto status = std::filesystem::symlink_status(file, error);
    if (std::filesystem::is_symlink(status)) return file.string() + " is a symbolic link";
    if (!std::filesystem::is_regular_file(status)) return file.string() + " is no regular file";
    // Resolving the parent is enough, since the file itself has just been shown to be no link.
    const std::filesystem::path folder = std::filesystem::canonical(file.parent_path(), error);
    if (error) return "the folder of " + file.string() + " is missing";
    // Compared by path component, not by text: from /opt/game, the folder /opt/game2 is "../game2"
    // and is refused, though it begins with the same letters. The install folder itself gives "."
    // and passes.
    const std::filesystem::path inside = folder.lexically_relative(root);
    if (inside.empty() || *inside.begin() == "..") {
        return file.string() + " lies outside the install folder";
    }
    return {};
}

bool StartFlaggedProgram(const FlaggedProgram& program, std::string& error) {
    // A refused file keeps its mode, because the check comes before the permissions are changed.
    error = CheckFlaggedProgram(program);
    if (!error.empty()) return false;
    const std::filesystem::path file = program.CommandLine();
    std::error_code failure;
    const auto perms = std::filesystem::symlink_status(file, failure).permissions();
    std::filesystem::permissions(file, WithExecuteBits(perms), failure);
    if (failure) {
        error = "cannot make " + file.string() + " executable: " + failure.message();
        return false;
    }
    if (!plat::spawnProgram(file.string(), {}, program.WorkDir())) {
        error = "cannot start " + file.string();
        return false;
    }
    return true;
}
