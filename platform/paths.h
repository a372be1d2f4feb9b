#pragma once
#include <filesystem>
#include <string_view>

namespace plat {

// The folder of the running program, where its data tree lies. The environment variable
// CORVANTILE_PROGRAM_DIR overrides it, so tests can run code against a data tree of their own.
std::filesystem::path programFolder();

// The running program's own file; empty when the system cannot say.
std::filesystem::path programFile();

// Turns a path of the system's code (backslashes, any letter case, relative to `base` unless
// absolute) into the path of an existing file where one matches: each component is taken as
// it stands when it exists and otherwise matched ignoring ASCII letter case. Components that
// match nothing stay as given, so the result also names files still to be created.
std::filesystem::path resolvePath(std::string_view systemPath,
                                  const std::filesystem::path& base = programFolder());

}  // namespace plat
