// Any bytes a client sends to the development server, fed straight into the sessions of its
// packet ports and into its HTTP connection, in pieces of a size the input chooses.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "devserver/http_connection.h"
#include "devserver/server_context.h"
#include "devserver/session.h"
#include "devserver/startup_handlers.h"

namespace {

void FeedInPieces(Connection& connection, const std::uint8_t* data, std::size_t size,
                  std::size_t piece) {
    for (std::size_t at = 0; at < size && !connection.ShouldClose(); at += piece) {
        connection.OnBytes(data + at, size - at < piece ? size - at : piece);
        connection.TakeSent(connection.Outbox().size());
    }
    connection.OnEnd();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 64;
    ++data;
    --size;

    static HandlerTable address = [] {
        HandlerTable table("address");
        AddAddressPortHandlers(table);
        return table;
    }();
    static HandlerTable game = [] {
        HandlerTable table("game");
        AddLoginHandlers(table);
        return table;
    }();
    std::string error;
    ServerContext listed{*AccountBook::Parse("a b 1 ok\nc d 2 banned\n", error), 8510, false};
    ServerContext open{AccountBook::Open(), 8510, true};

    Session addressSession(1, address, listed);
    FeedInPieces(addressSession, data, size, piece);
    for (ServerContext* context : {&listed, &open}) {
        Session gameSession(2, game, *context);
        FeedInPieces(gameSession, data, size, piece);
    }
    HttpConnection http(3);
    FeedInPieces(http, data, size, piece);
    return 0;
}
