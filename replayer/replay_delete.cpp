/*
 * Checks what the path itself is before removing it, so folders and devices are refused.
 */
#include "replayer/replay_delete.h"

DeleteOutcome DeleteReplayFile(const std::filesystem::path& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code code;
    const fs::file_status status = fs::symlink_status(path, code);
    // Tested before code, since a missing file may set an error too.
    if (status.type() == fs::file_type::not_found) return DeleteOutcome::Missing;
    if (code) {
        error = code.message();
        return DeleteOutcome::Failed;
    }
    if (status.type() != fs::file_type::regular && status.type() != fs::file_type::symlink) {
        error = "Not a replay file.";
        return DeleteOutcome::Failed;
    }
    if (!fs::remove(path, code)) {
        // remove gives false without an error when the file vanished after the check.
        error = code ? code.message() : "The file could not be removed.";
        return DeleteOutcome::Failed;
    }
    return DeleteOutcome::Removed;
}
