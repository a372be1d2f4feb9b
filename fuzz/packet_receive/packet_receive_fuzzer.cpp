// Any bytes from a game server go through the receive state machine and both dispatchers.
// The connection is one end of a local stream and every connect fails, so a server-address
// answer goes nowhere and no input reaches the network.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/app/client_core.h"
#include "core/net/packet_dispatch.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/socket.h"

namespace {

// Built once: making the display and the image manager costs far more than a run.
CClientCore& Core() {
    // Never destroyed: the platform's own statics may be gone by the time it would be.
    static CClientCore& core = *[] {
        plat::setMessageBoxHandler([](std::string_view) {});
        auto* made = new CClientCore();
        gClientCore = made;
        made->InitStep1();
        made->GetSocket().SetConnector([](plat::Socket&, const char*, int) { return false; });
        return made;
    }();
    return core;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CClientCore& core = Core();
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
    // What one input leaves behind: its connection, the screen state, posted messages and a
    // pending quit, the trace line.
    core.GetSocket().Close();
    gScreenState = 0;
    plat::resetMessageQueue();
    core.SetLastTrace("");
    return 0;
}
