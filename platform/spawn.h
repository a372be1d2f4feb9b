#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace plat {

// Starts a program and lets it run on its own: nothing waits for it, and it is reaped when it
// ends (a detached thread waits for it), so no zombie is left behind. `program` is a path, or
// a bare name looked up on PATH; the child gets `program` as argv[0], then `arguments` as they
// are, never through a shell. An empty `workingFolder` keeps the current one. The child starts
// with default signal handling, nothing blocked, and only standard input, output and error
// open. True when the program started.
bool spawnProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& workingFolder = {});

}  // namespace plat
