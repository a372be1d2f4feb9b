#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "installer/flagged_program.h"
#include "installer/patch_list.h"

// What the patcher does once the server's patch list has been read.

// 0: nothing is installed yet; 1: the server has another version (compared byte for byte);
// 2: the same version, whose files may still be missing or stale.
enum class InstallMode { kFirstInstall = 0, kNewVersion = 1, kSameVersion = 2 };

InstallMode ChooseInstallMode(std::string_view installedVer, std::string_view serverVer);

// Stores the bytes free on the file system holding a folder; false when unknown.
using FreeSpaceQuery = std::function<bool(const std::filesystem::path&, std::uint64_t&)>;

struct ListCheck {
    enum class Outcome {
        kUpToDate,        // nothing to fetch: the program starts as it is
        kInstall,         // the progress dialog fetches and places the list's entries
        kOutOfDiskSpace,  // "Out of disk space for install."
        kRefused,         // a first-install list without exactly one full package
    };
    Outcome outcome = Outcome::kRefused;
    std::int64_t total = 0;               // bytes the install needs
    std::optional<FlaggedProgram> start;  // the last entry flagged to start
    std::string reason;                   // why the list was refused
};

// Walks the list read for the install folder: the last entry flagged to start (full packages
// aside) is the program to start, and the entries that need downloading are totalled. A
// first install needs exactly one full package; the list then keeps it alone and its size
// counts too. The install goes ahead only when the file system holding the start folder has
// more bytes free than the total (an unknown free space counts as none).
ListCheck CheckPatchList(CPatchList& list, InstallMode mode,
                         const std::filesystem::path& installPath,
                         const std::filesystem::path& startDir, const FreeSpaceQuery& freeSpace);
