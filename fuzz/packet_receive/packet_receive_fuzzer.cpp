// Any bytes from a game server go through the receive state machine and both dispatchers.
#include <cstddef>
#include <cstdint>

#include "core/app/client_core.h"
#include "core/net/packet_dispatch.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/socket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool once = [] {
        plat::setMessageBoxHandler([](std::string_view) {});
        return true;
    }();
    (void)once;
    CClientCore core;
    gClientCore = &core;
    core.InitStep1();
    plat::Socket clientEnd, server;
    if (!plat::Socket::createPair(clientEnd, server)) return 0;
    core.GetSocket().Attach(std::move(clientEnd), 0);
    server.setNonBlocking(true);
    std::size_t sent = 0;
    for (int state : {3, 2}) {
        gScreenState = state;
        while (sent < size) {
            std::ptrdiff_t n = server.send(data + sent, size - sent);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        for (int i = 0; i < 64 && core.GetSocket().IsConnected(); ++i) ReceiveAndDispatchPackets();
    }
    gClientCore = nullptr;
    gScreenState = 0;
    plat::resetMessageQueue();
    return 0;
}
