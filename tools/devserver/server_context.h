#pragma once
#include <cstdint>

#include "devserver/accounts.h"

// What the packet handlers of every session share.
struct ServerContext {
    AccountBook accounts;
    // The port the server-address answer names.
    std::uint16_t gamePort = 0;
    // The version-check notice tells the client it is out of date.
    bool oldVersion = false;
};
