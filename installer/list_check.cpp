/*
 * Decides what an install run does with a parsed patch list. The mode picked from the two version
 * texts selects the test the list must pass, and the free space check comes last. A first install
 * shortens the list in place, so the caller must go on with that same list.
 */
#include "installer/list_check.h"

#include <algorithm>

#include "platform/trace.h"

InstallMode ChooseInstallMode(std::string_view installedVer, std::string_view serverVer) {
    if (installedVer.empty()) return InstallMode::kFirstInstall;
    return installedVer != serverVer ? InstallMode::kNewVersion : InstallMode::kSameVersion;
}

ListCheck CheckPatchList(CPatchList& list, InstallMode mode,
                         const std::filesystem::path& installPath,
                         const std::filesystem::path& startDir, const FreeSpaceQuery& freeSpace) {
    ListCheck check;
    // Has to run before the first-install branch, which erases the entries that can be flagged
    // here.
    for (const CPatchEntry& entry : list) {
        if (entry.type != 'f' && entry.start) check.start = MakeFlaggedProgram(installPath, entry);
    }
    check.total = DownloadTotal(list);

    // A new version alone does not cause an install: what counts is whether some listed file needs
    // fetching.
    if (mode != InstallMode::kFirstInstall) {
        const bool anyToFetch = std::any_of(list.begin(), list.end(), [](const CPatchEntry& e) {
            return e.type != 'f' && e.needsDownload;
        });
        if (!anyToFetch) {
            check.outcome = ListCheck::Outcome::kUpToDate;
            return check;
        }
    } else {
        const auto packages = std::count_if(list.begin(), list.end(),
                                            [](const CPatchEntry& e) { return e.type == 'f'; });
        if (packages != 1) {
            // The outcome stays at its default, kRefused.
            check.reason = "a first install needs exactly one full package, the list has " +
                           std::to_string(packages);
            return check;
        }
        std::erase_if(list, [](const CPatchEntry& e) { return e.type != 'f'; });
        // DownloadTotal skips full packages, so the size is added here; front() exists because
        // exactly one entry is left.
        check.total = AddSize(check.total, list.front().downloadSize);
    }

    std::uint64_t free = 0;
    if (!freeSpace(startDir, free)) plat::trace("free space of %s unknown", startDir.c_str());
    // With "<=", a free count left at 0 by a failed query stops the install even when the total is
    // 0.
    if (free <= static_cast<std::uint64_t>(check.total)) {
        check.outcome = ListCheck::Outcome::kOutOfDiskSpace;
        return check;
    }
    check.outcome = ListCheck::Outcome::kInstall;
    return check;
}
