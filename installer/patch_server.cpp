/*
 * Reads the patch server's scheme, host and port from the settings and puts a default in place of
 * an unknown scheme, an empty host or an out-of-range port.
 */
#include "installer/patch_server.h"

#include "platform/trace.h"

namespace {

constexpr const char* kDefaultHost = "127.0.0.1";
constexpr std::uint32_t kDefaultPort = 80;

}  // namespace

PatchServer GetPatchServer(const plat::Settings& settings) {
    PatchServer server;
    server.scheme = settings.getString("PatchServerScheme", "http");
    if (server.scheme != "http" && server.scheme != "https") {
        plat::trace("PatchServerScheme \"%s\" is neither http nor https: using http",
                    server.scheme.c_str());
        server.scheme = "http";
    }
    server.host = settings.getString("PatchServerHost", kDefaultHost);
    if (server.host.empty()) server.host = kDefaultHost;
    const std::uint32_t port = settings.getDword("PatchServerPort", kDefaultPort);
    // The range is tested on the unsigned value before the cast: 0 and 65536 both become 80, while
    // 65535 is kept.
    server.port =
        port >= 1 && port <= 65535 ? static_cast<int>(port) : static_cast<int>(kDefaultPort);
    return server;
}
