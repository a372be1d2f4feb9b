#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "program_runner.h"

// The development server as a process for program tests: on ports the system chooses, ready
// once it has said so. `ports` gets them by name ("address-port", "game-port", "http-port");
// true when the server is ready with all three.
bool StartDevServer(ProgramRunner& server, const std::filesystem::path& folder,
                    std::vector<std::string> arguments, std::map<std::string, std::uint16_t>& ports,
                    int timeoutMs = 20000);
