// Lobby requests with any bodies, from three logged-in players of the demo lobby in any
// order, with connections closing in between.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/net/packet.h"
#include "core/net/packet_ids.h"
#include "core/net/startup_records.h"
#include "devserver/lobby/lobby_handlers.h"
#include "devserver/server_context.h"
#include "devserver/session.h"
#include "devserver/startup_handlers.h"

namespace {

// Input bytes pick entries by index, so reordering or resizing this list changes what saved inputs
// do.
constexpr std::array<std::uint32_t, 14> kRequests{
    PID_C2S_REQUEST_USER_INFO,    PID_C2S_REQUEST_OTHER_USER_INFO,
    PID_C2S_REQUEST_CHANNEL_LIST, PID_C2GAME_REQUEST_JOIN,
    PID_C2GAME_REQUEST_ROOM_INFO, PID_C2GAME_REQUEST_ENTER_WAITING_ROOM,
    PID_C2GAME_REQUEST_JOIN_ROOM, PID_C2GAME_REQUEST_QUICK_JOIN,
    PID_C2GAME_REQUEST_EXIT_ROOM, PID_C2GAME_REQUEST_CHAT,
    PID_C2GAME_REQUEST_RELAY,     PID_C2S_REQUEST_EXIT,
    PID_C2GAME_REQUEST_RANKING,   PID_C2GAME_REQUEST_REPORT,
};
constexpr std::size_t kPlayers = 3;
// A request byte at or above this closes the player's connection and opens a new one.
constexpr std::uint8_t kReconnect = 0xF0;

// Builds a well-formed packet: total size including the header, then the id at offset 4, then the
// body. Only the body's content and length are arbitrary, so the input is spent on the handlers
// rather than on framing.
void Feed(Session& session, std::uint32_t id, const std::uint8_t* body, std::size_t size) {
    std::vector<unsigned char> packet(kPacketHeaderSize + size);
    WritePacketU32(packet.data(), static_cast<std::uint32_t>(packet.size()));
    WritePacketU32(packet.data() + 4, id);
    if (size > 0) std::memcpy(packet.data() + kPacketHeaderSize, body, size);
    session.OnBytes(packet.data(), packet.size());
}

// Numbers 0, 1 and 2 log in as "a", "b" and "c", and 3 starts again at "a". The zeroed record ends
// both strings.
std::unique_ptr<Session> LoggedIn(int number, const HandlerTable& game, ServerContext& context) {
    auto session = std::make_unique<Session>(number, game, context);
    std::uint8_t login[LoginPacketData::kSize] = {};
    login[LoginPacketData::kIdOffset] = static_cast<std::uint8_t>('a' + number % kPlayers);
    login[LoginPacketData::kPasswordOffset] = 'p';
    Feed(*session, PID_C2S_REQUEST_LOGIN, login, sizeof login);
    return session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static HandlerTable game = [] {
        HandlerTable table("game");
        AddLoginHandlers(table);
        AddLobbyHandlers(table);
        return table;
    }();
    // Built anew for each input so that no lobby state carries over; only the handler table is
    // shared. Declared before the players, it outlives the sessions that were given a reference to
    // it.
    ServerContext context;
    context.accounts = AccountBook::Open();
    context.lobby.Configure(LobbyConfig::Demo());
    std::array<std::unique_ptr<Session>, kPlayers> players;
    int opened = 0;
    for (auto& player : players) player = LoggedIn(opened++, game, context);
    // Each step: player, request, body length, body.
    for (std::size_t at = 0; at + 3 <= size;) {
        // Bytes 4, 5, 2 mean player 1, the request at index 5 and a two-byte body.
        std::unique_ptr<Session>& player = players[data[at] % kPlayers];
        const std::uint8_t request = data[at + 1];
        std::size_t length = data[at + 2];
        at += 3;
        // A body cut short by the end of the input is sent with what is left.
        if (length > size - at) length = size - at;
        if (request >= kReconnect || player->ShouldClose()) {
            player->OnEnd();
            // The number keeps counting, so the slot may come back under another account, even one
            // that another slot is still using.
            player = LoggedIn(opened++, game, context);
        } else {
            Feed(*player, kRequests[request % kRequests.size()], data + at, length);
        }
        // The body bytes are skipped after a reconnect too, so the next step starts at the same
        // place either way.
        at += length;
        // Empties the outbox of every player, not just the sender, so output does not pile up over
        // a long input.
        for (auto& each : players) each->TakeSent(each->Outbox().size());
    }
    for (auto& player : players) player->OnEnd();
    return 0;
}
