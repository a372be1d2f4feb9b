/*
 * Asks for port 0 three times, waits for "ready" on the server's standard error and only then
 * reads the name and number pairs from the port file in the given folder.
 */
#include "dev_server_runner.h"

#include <fstream>

bool StartDevServer(ProgramRunner& server, const std::filesystem::path& folder,
                    std::vector<std::string> arguments, std::map<std::string, std::uint16_t>& ports,
                    int timeoutMs) {
    const std::string portFile = (folder / "ports").string();
    for (const char* port : {"--address-port", "--game-port", "--http-port"}) {
        arguments.insert(arguments.end(), {port, "0"});
    }
    arguments.insert(arguments.end(), {"--port-file", portFile});
    if (!server.Start(arguments) || !server.WaitForStderr("ready", timeoutMs)) return false;
    std::ifstream in(portFile);
    std::string name;
    unsigned number = 0;
    while (in >> name >> number) ports[name] = static_cast<std::uint16_t>(number);
    // Counts entries already in the map too, so callers should pass an empty one.
    return ports.size() == 3;
}
