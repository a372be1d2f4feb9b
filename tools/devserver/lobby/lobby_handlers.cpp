/*
 * Turns lobby packets into calls on the Lobby held by the session's context. AddLobbyHandlers ties
 * each packet id to a name, a body size and an instance of ForPlayer, which looks up the session's
 * player and drops the packet when there is none. The small functions in between unpack the body
 * and leave the rules and the answers to the Lobby. Report is the exception: it does its work
 * here, with the server log and the report log.
 */
#include "devserver/lobby/lobby_handlers.h"

#include <cstring>
#include <string>

#include "core/net/lobby_records.h"
#include "core/net/packet_ids.h"
#include "devserver/lobby/lobby.h"
#include "devserver/server_log.h"
#include "devserver/session.h"

namespace {

using LobbyHandler = void (*)(Lobby& lobby, LobbyPlayer& player, const ReceivedPacket& packet);

// Runs a lobby request for a logged-in player; before the login it is dropped.
template <LobbyHandler handle>
void ForPlayer(Session& session, const ReceivedPacket& packet) {
    Lobby& lobby = session.Context().lobby;
    // Looked up anew for each packet, so the handlers below can take the player by reference and
    // need no null test.
    LobbyPlayer* player = lobby.PlayerOf(session);
    if (player == nullptr) {
        ServerLog("connection %d: lobby request %u before the login; dropped", session.Number(),
                  packet.id);
        return;
    }
    handle(lobby, *player, packet);
}

void UserInfo(Lobby& lobby, LobbyPlayer& player, const ReceivedPacket&) {
    lobby.SendUserInfo(player);
}

void OtherUserInfo(Lobby& lobby, LobbyPlayer& player, const ReceivedPacket& packet) {
    char id[kOtherUserInfoRequestSize];
    ReadRecordText(id, sizeof id, packet.body.data(), kOtherUserInfoRequestSize);
    lobby.SendOtherUserInfo(player, id);
}

void ChannelList(Lobby& lobby, LobbyPlayer& player, const ReceivedPacket&) {
    lobby.SendChannelList(player);
}

void JoinChannel(Lobby& lobby, LobbyPlayer& player, const ReceivedPacket& packet) {
    // Decode is given no length, so the body must hold at least JoinChannelRequest::kSize bytes,
    // the size registered for this packet below. The room join and the relay count on their sizes
    // in the same way.
    lobby.JoinChannel(player, JoinChannelRequest::Decode(packet.body.data()));
}

void Lists(Lobby& lobby, LobbyPlayer& player, const ReceivedPacket&) {
    lobby.SendLists(player);
}

void JoinRoom(Lobby& lobby, LobbyPlayer& player, const ReceivedPacket& packet) {
    lobby.JoinRoom(player, JoinRoomRequest::Decode(packet.body.data()));
}

void QuickJoin(Lobby& lobby, LobbyPlayer& player, const ReceivedPacket&) {
    lobby.QuickJoin(player);
}

void ExitRoom(Lobby& lobby, LobbyPlayer& player, const ReceivedPacket&) {
    lobby.ExitRoom(player);
}

void Chat(Lobby& lobby, LobbyPlayer& player, const ReceivedPacket& packet) {
    const char* body = packet.body.data();
    // The body must hold the whole head: a negative difference would become a huge count in the
    // cast.
    const std::size_t room = static_cast<std::size_t>(packet.BodyLength() - ChatRequest::kHeadSize);
    const char* text = body + ChatRequest::kHeadSize;
    // The text ends at its first NUL, at the end of the body or after kMaxText bytes, whichever
    // comes first, so a text without a NUL stays bounded too.
    const std::size_t length =
        strnlen(text, room < ChatRequest::kMaxText ? room : ChatRequest::kMaxText);
    lobby.Chat(player, ReadPacketI32(body), std::string(text, length));
}

void Relay(Lobby& lobby, LobbyPlayer& player, const ReceivedPacket& packet) {
    lobby.Relay(player, RelayRequest::Decode(packet.body.data()));
}

// ---- Ranking, reports and the waiting room's refill ----

void Ranking(Lobby& lobby, LobbyPlayer& player, const ReceivedPacket&) {
    lobby.SendRanking(player);
}

void EnterWaitingRoom(Lobby& lobby, LobbyPlayer& player, const ReceivedPacket&) {
    lobby.EnterWaitingRoom(player);
}

void Report(Lobby&, LobbyPlayer& player, const ReceivedPacket& packet) {
    Session& session = *player.session;
    CReportData report;
    // Copied into a local record instead of read through a cast pointer, as the body need not be
    // aligned for the struct.
    std::memcpy(&report, packet.body.data(), sizeof report);
    char reported[CReportData::kIdField];
    ReadRecordText(reported, sizeof reported, report.m_szID, sizeof report.m_szID);
    ServerLog("connection %d: '%s' reports '%s'", session.Number(), LogText(player.id).c_str(),
              LogText(reported).c_str());
    // The report log gets the body's bytes as they came, not the fields read above. A log that is
    // not open is passed over silently, and a failed write only leaves a line in the server log.
    ReportLog& log = session.Context().reportLog;
    if (log.IsOpen() && !log.Append(packet.body.data(), CReportData::kSize)) {
        ServerLog("the report log could not be written");
    }
}

}  // namespace

// The number in each entry is the body size its handler counts on: 0 where the body is not read,
// the record's size for a fixed request, and for chat the head alone, because the text after it
// varies in length.
void AddLobbyHandlers(HandlerTable& table) {
    table.Add(PID_C2S_REQUEST_USER_INFO, {"user info request", 0, ForPlayer<UserInfo>});
    table.Add(PID_C2S_REQUEST_OTHER_USER_INFO,
              {"other user info request", kOtherUserInfoRequestSize, ForPlayer<OtherUserInfo>});
    table.Add(PID_C2S_REQUEST_CHANNEL_LIST, {"channel list request", 0, ForPlayer<ChannelList>});
    table.Add(PID_C2GAME_REQUEST_JOIN,
              {"channel join", JoinChannelRequest::kSize, ForPlayer<JoinChannel>});
    table.Add(PID_C2GAME_REQUEST_ROOM_INFO, {"room info request", 0, ForPlayer<Lists>});
    table.Add(PID_C2GAME_REQUEST_ENTER_WAITING_ROOM,
              {"waiting room request", 0, ForPlayer<EnterWaitingRoom>});
    table.Add(PID_C2GAME_REQUEST_JOIN_ROOM,
              {"room join", JoinRoomRequest::kSize, ForPlayer<JoinRoom>});
    table.Add(PID_C2GAME_REQUEST_QUICK_JOIN, {"quick join", 0, ForPlayer<QuickJoin>});
    table.Add(PID_C2GAME_REQUEST_EXIT_ROOM, {"room exit", 0, ForPlayer<ExitRoom>});
    table.Add(PID_C2GAME_REQUEST_CHAT, {"chat", ChatRequest::kHeadSize, ForPlayer<Chat>});
    table.Add(PID_C2GAME_REQUEST_RELAY, {"relay", RelayRequest::kSize, ForPlayer<Relay>});
    table.Add(PID_C2GAME_REQUEST_RANKING, {"ranking request", 0, ForPlayer<Ranking>});
    table.Add(PID_C2GAME_REQUEST_REPORT, {"report", CReportData::kSize, ForPlayer<Report>});
}
