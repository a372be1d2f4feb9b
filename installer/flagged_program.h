#pragma once
#include <filesystem>
#include <string>

#include "installer/patch_list.h"

// The entry of the patch list flagged to start once the patcher is done (the client).
struct FlaggedProgram {
    std::filesystem::path installPath;  // absolute
    std::string path;                   // the listed name with its folder, below installPath
    std::string folder;                 // the entry's folder below installPath, "" for itself

    // The program file: argv[0] of the started program.
    std::filesystem::path CommandLine() const { return installPath / path; }
    // The folder it starts in: the install folder plus the entry's folder.
    std::filesystem::path WorkDir() const { return installPath / folder; }
};

FlaggedProgram MakeFlaggedProgram(const std::filesystem::path& installPath,
                                  const CPatchEntry& entry);

// Why the program may not be started, or empty when it may: it must be a regular file (not a
// symbolic link) that lies inside the install folder once every link on the way is followed.
std::string CheckFlaggedProgram(const FlaggedProgram& program);

// Checks the program, sets its execute bits (downloads and unpacked files have none) and
// starts it with its absolute path as argv[0] and no argument, in its working folder, never
// through a shell; the environment is inherited and nothing waits for it. False, with the
// reason, when it was not started.
bool StartFlaggedProgram(const FlaggedProgram& program, std::string& error);
