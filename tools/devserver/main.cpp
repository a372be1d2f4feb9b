// corvantile-devserver: a local game server for development, demos and tests.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "devserver/dev_server.h"
#include "devserver/lobby/lobby_config.h"
#include "devserver/options.h"

namespace {

DevServer* gServer = nullptr;

extern "C" void OnStopSignal(int) {
    if (gServer != nullptr) gServer->RequestStop();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<ServerOptions> options =
        ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "corvantile-devserver: %s\n%.*s", error.c_str(),
                     static_cast<int>(kUsageText.size()), kUsageText.data());
        return 2;
    }
    if (options->help) {
        std::fwrite(kUsageText.data(), 1, kUsageText.size(), stdout);
        std::fwrite(kLobbyFileHelp.data(), 1, kLobbyFileHelp.size(), stdout);
        return 0;
    }
    DevServer server(std::move(*options));
    // A stop asked for while the ports are opened ends the run as soon as it starts.
    gServer = &server;
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);
    if (!server.Open()) return 1;
    return server.Run() ? 0 : 1;
}
