/*
 * Handles a client's first exchanges: the address request is answered with the loopback address
 * and the game port, and the game port takes login, exit and keep-alive. The two Add functions
 * register the handlers with their minimum body lengths, which Session checks before it calls
 * them. An accepted login stores the ID and the account number in the session, on which later
 * packets and the log-out at the end depend.
 */
#include "devserver/startup_handlers.h"

#include <cstring>
#include <string>

#include "core/net/packet.h"
#include "core/net/packet_ids.h"
#include "core/net/startup_records.h"
#include "devserver/accounts.h"
#include "devserver/server_log.h"
#include "devserver/session.h"

namespace {

// Every port of the server is on the loopback address.
constexpr char kGameServerAddress[] = "127.0.0.1";
// sizeof counts the terminating zero, so the 9 characters need 10 bytes of the field.
static_assert(sizeof kGameServerAddress <= ServerAddressAnswer::kAddressField);

constexpr std::int8_t kVersionCurrent = 0;
constexpr std::int8_t kVersionOutOfDate = -1;

void AnswerServerAddress(Session& session, const ReceivedPacket&) {
    unsigned char body[ServerAddressAnswer::kSize] = {};
    std::memcpy(body, kGameServerAddress, sizeof kGameServerAddress);
    WritePacketU32(body + ServerAddressAnswer::kPortOffset, session.Context().gamePort);
    session.Send(PID_S2C_RESPOND_SERVER_ADDRESS, body, sizeof body);
    ServerLog("connection %d: told the game server %s:%u", session.Number(), kGameServerAddress,
              session.Context().gamePort);
}

// Does no bounds check of its own: the field must lie inside the body, which the minimum length
// given at registration has to cover.
std::string FieldText(const ReceivedPacket& packet, int offset, int field) {
    const char* at = packet.body.data();
    return std::string(at + offset, FieldTextLength(at, offset, field));
}

void SendLoginAnswer(Session& session, LoginDecision decision) {
    unsigned char body[LoginAnswer::kSize] = {};
    WritePacketU32(body + LoginAnswer::kCodeOffset, static_cast<std::uint32_t>(decision.code));
    WritePacketU32(body + LoginAnswer::kAccountOffset,
                   static_cast<std::uint32_t>(decision.account));
    session.Send(PID_S2C_RESPOND_LOGIN, body, sizeof body);
}

void HandleLogin(Session& session, const ReceivedPacket& packet) {
    std::string id = FieldText(packet, LoginPacketData::kIdOffset, LoginPacketData::kIdField);
    if (session.LoggedIn()) {
        ServerLog("connection %d: login as '%s' refused: already logged in as '%s'",
                  session.Number(), LogText(id).c_str(), LogText(session.UserId()).c_str());
        // The session keeps its first login. If a second one were accepted, it would overwrite the
        // ID, and OnEnd would log out only the newer account.
        SendLoginAnswer(session, {kLoginAlreadyOnLine, 0});
        return;
    }
    std::string password =
        FieldText(packet, LoginPacketData::kPasswordOffset, LoginPacketData::kPasswordField);
    LoginDecision decision = session.Context().accounts.LogIn(id, password);
    // Sent before the ID is stored, so the packet log shows this answer under "-" and the version
    // notice under the ID.
    SendLoginAnswer(session, decision);
    if (decision.code != kLoginAccepted) {
        ServerLog("connection %d: login as '%s' refused with %d", session.Number(),
                  LogText(id).c_str(), decision.code);
        return;
    }
    session.SetUserId(id);
    session.SetUserNo(decision.account);
    const auto version = session.Context().oldVersion ? kVersionOutOfDate : kVersionCurrent;
    session.Send(PID_S2C_NOTIFY_VERSION_CHECK, &version, kVersionCheckSize);
    ServerLog("connection %d: '%s' logged in, account %d", session.Number(), LogText(id).c_str(),
              decision.account);
}

void HandleExit(Session& session, const ReceivedPacket&) {
    ServerLog("connection %d: exit", session.Number());
    // Taking the player out of the lobby is left to the session's OnEnd.
    session.Finish();
}

// Does nothing, but must be registered: otherwise each keep-alive would be logged as an unknown
// packet.
void TakeKeepAlive(Session&, const ReceivedPacket&) {}

}  // namespace

void AddAddressPortHandlers(HandlerTable& table) {
    table.Add(PID_C2S_REQUEST_SERVER_ADDRESS,
              {"server address request", kServerAddressRequestSize, AnswerServerAddress});
}

void AddLoginHandlers(HandlerTable& table) {
    // A login request shorter than this is dropped by Session without any answer to the client.
    table.Add(PID_C2S_REQUEST_LOGIN, {"login request", LoginPacketData::kSize, HandleLogin});
    table.Add(PID_C2S_REQUEST_EXIT, {"exit request", 0, HandleExit});
    table.Add(PID_C2S_NOTIFY_ALIVE, {"keep-alive", 0, TakeKeepAlive});
}
