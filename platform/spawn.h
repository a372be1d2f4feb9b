#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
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

// Runs a program to its end, the same way (argument vector, no shell, nothing inherited but
// the standard descriptors), and returns what it wrote to standard output, at most maxBytes
// of it. Nothing when it could not start or ended other than with status 0. The calling
// thread waits for it.
std::optional<std::string> runProgramForOutput(const std::string& program,
                                               const std::vector<std::string>& arguments,
                                               std::size_t maxBytes = 64 * 1024);

}  // namespace plat
