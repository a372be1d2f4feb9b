#pragma once
#include <cstdint>
#include <string>

#include "platform/settings.h"

// Where the patch server is, from the settings:
//   "PatchServerScheme"  "http" (default) or "https"; the request paths are the same
//   "PatchServerHost"    host name or address, default "127.0.0.1"
//   "PatchServerPort"    TCP port, default 80
struct PatchServer {
    std::string scheme;
    std::string host;
    int port = 80;
};

PatchServer GetPatchServer(const plat::Settings& settings = plat::Settings::global());
