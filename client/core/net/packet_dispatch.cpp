/*
 * Reads received packets from the client's socket and passes them to the screen that is up.
 * ReceiveAndDispatchPackets picks the route by gScreenState: at 2, packets are split between the
 * lobby, direct table calls and the table's queue; otherwise start-up answers are handled here and
 * the rest goes to the lobby. Both routes get a pointer into the socket's receive packet, so a
 * handler that needs the bytes later must copy them. The reads at fixed offsets rest on the length
 * check in ReceiveOne.
 */
#include "core/net/packet_dispatch.h"

#include <cstring>

#include "core/app/client_core.h"
#include "core/net/packet.h"
#include "core/net/packet_ids.h"
#include "core/net/packet_sizes.h"
#include "core/net/startup_records.h"
#include "platform/trace.h"

namespace {

constexpr int kRoomOwnerIdOffset = 66;

// Reads one packet from the socket; false when none is complete or it was dropped.
bool ReceiveOne(std::uint32_t& id, int& length, const char*& body) {
    if (gClientSocket == nullptr || gClientSocket->ReceivePacket() == 0) return false;
    const CPacket& packet = gClientSocket->GetReceivePacket();
    id = packet.GetPacketId();
    // This is the total minus 8, not the body length: a packet of 40 bytes gives 32 here, while
    // its body has 24. That is why the handlers below pass on length - 8.
    length = packet.GetLength();
    body = packet.GetBody();
    if (!HasMinimumBody(id, packet.GetBodyLength())) {
        plat::trace("packet %u dropped: body of %d bytes, its handler reads %d", id,
                    packet.GetBodyLength(), MinimumBodySize(id));
        // A packet that is too short still returns true, with a null body. The loop in
        // ReceiveAndDispatchPackets then counts it and goes on to the next one, where false would
        // end the reading.
        body = nullptr;
    }
    return true;
}

// Tells whether the name at offset 66 is the player's own ID. It relies on the 67-byte minimum for
// this packet, since a body shorter than 66 would turn the subtraction into a huge size. A body of
// 80 bytes leaves 14 for the name: up to 13 characters and the NUL. Without a NUL inside the body
// the name is refused and strcmp is not reached.
bool NamesOwnUser(const char* body, int bodyLength) {
    CLobbyLink* lobby = gClientCore->GetLobby();
    const char* own = lobby != nullptr ? lobby->GetOwnUserId() : nullptr;
    if (own == nullptr) return false;
    const char* name = body + kRoomOwnerIdOffset;
    std::size_t field = static_cast<std::size_t>(bodyLength - kRoomOwnerIdOffset);
    std::size_t nameLength = strnlen(name, field);
    return nameLength < field && std::strcmp(name, own) == 0;
}

}  // namespace

void ClientReceivePakcetFunc(std::uint32_t packetId, int length, const char* body) {
    if (gClientCore == nullptr) return;
    SetTraceMessage("ClientReceivePakcetFunc : %d", static_cast<int>(packetId));
    switch (packetId) {
        case PID_S2C_RESPOND_SERVER_ADDRESS: {
            // The body is overwritten by the packets read while the next server is reached:
            // keep a terminated copy of the address.
            char address[ServerAddressAnswer::kAddressField + 1] = {};
            std::memcpy(address, body, ServerAddressAnswer::kAddressField);
            std::uint32_t port = ReadPacketU32(body + ServerAddressAnswer::kPortOffset);
            if (port > 65535) {
                plat::trace("server address answer names port %u: refused", port);
                return;
            }
            gClientCore->Reconnect(address, static_cast<int>(port));
            return;
        }
        case PID_S2C_RESPOND_LOGIN: {
            int code = ReadPacketI32(body + LoginAnswer::kCodeOffset);
            if (code > 0) {
                // Stored before OnLoginResult runs, so the pop-up's handling of a successful login
                // already finds the account number in place.
                gClientCore->SetAccountNumber(ReadPacketI32(body + LoginAnswer::kAccountOffset));
            }
            if (CLoginLink* login = gClientCore->GetLoginPopUp()) login->OnLoginResult(code);
            return;
        }
        default:
            if (CLobbyLink* lobby = gClientCore->GetLobby()) {
                lobby->OnRecvClientPacket(packetId, length, body);
            }
            return;
    }
}

void GameRoomReceivePacketFunc(std::uint32_t packetId, int length, const char* body) {
    if (gClientCore == nullptr) return;
    CLobbyLink* lobby = gClientCore->GetLobby();
    CTableLink* table = gClientCore->GetTable();
    switch (packetId) {
        case PID_GAME2C_RESPOND_WAITING_PLAYER:
            if (lobby != nullptr) lobby->OnRecvClientPacket(packetId, length, body);
            return;
        case PID_GAME2C_RESPOND_ROOM_LIST:
            if (lobby != nullptr) {
                lobby->OnRecvRoomList(body, length - 8);
            }
            return;
        case PID_GAME2C_NOTIFY_CHAT:
            if (table != nullptr) table->AddChatMessage(body, length - 8, false, false);
            return;
        case PID_S2C_RESPOND_OTHER_USER_INFO:
            if (lobby != nullptr) lobby->OnRecvOtherUserInfo(body);
            return;
        case PID_GAME2C_RESPOND_BUY_CHIP:
            if (lobby != nullptr) lobby->OnRecvGame2RespondBuyChip(body);
            return;
        case PID_GAME2C_UNNAMED_6100018:
            if (NamesOwnUser(body, length - 8)) {
                if (gScreenState != 2) return;
                if (table != nullptr) table->SetRoomOwner();
            }
            // Reached for the own name as well as for another player's, so the packet also goes
            // into the table's queue below, after SetRoomOwner has run.
            break;
        default:
            break;
    }
    if (gScreenState != 2 || table == nullptr) return;
    if (packetId == PID_GAME2C_RESPOND_EXIT_ROOM) {
        table->OnRecvReturnToLobby(body);
    } else {
        table->PushPacket(packetId, length, body);
    }
}

void ReceiveAndDispatchPackets() {
    std::uint32_t id;
    int length;
    const char* body;
    if (gScreenState == 2) {
        if (ReceiveOne(id, length, body) && body != nullptr) {
            GameRoomReceivePacketFunc(id, length, body);
        }
        return;
    }
    for (int handled = 0; handled < kPacketsPerNotice; ++handled) {
        if (!ReceiveOne(id, length, body)) return;
        if (body != nullptr) ClientReceivePakcetFunc(id, length, body);
        // The handler just called may have switched the client to the table. Reading on here would
        // send the table's packets down the lobby's route, so the screen is checked after every
        // packet.
        if (gScreenState == 2) return;
    }
    // More may wait: a server that never pauses must not hold off frames, quits and signals.
    if (gClientSocket != nullptr) gClientSocket->DeferReadNotice();
}
