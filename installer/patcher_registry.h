#pragma once
#include <string>
#include <string_view>

#include "platform/settings.h"

// The installer's values among the settings the programs share (the client's registry key):
//   "Ver"        the installed version; empty or missing means nothing is installed yet
//   "PatchPath"  the install folder
//   "PatchPgm"   the installer's own file name
// All three are written after a successful install only.

// Reads "Ver" and "PatchPath"; a missing value reads as empty. Every trailing "/" and "\" is
// taken off the path.
void LoadRegistry(const plat::Settings& settings, std::string& installedVer,
                  std::string& patchPath);

// False when a value could not be written (the next run then installs anew).
bool SaveRegistry(plat::Settings& settings, std::string_view serverVer, std::string_view patchPath,
                  std::string_view programName);
