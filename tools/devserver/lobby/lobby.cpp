/*
 * Keeps the players, channels and rooms of the lobby and tells clients about changes to them. A
 * session gets its LobbyPlayer on the first PlayerOf call after login, joins a channel through
 * JoinChannel, and has its money and results saved by ID when it ends. Players, channels and rooms
 * refer to each other by plain pointers, so membership must be undone before a player is
 * destroyed. Changes to a channel are pushed to those of its members who are not in a room.
 */
#include "devserver/lobby/lobby.h"

#include <algorithm>
#include <ctime>

#include "core/net/packet_ids.h"
#include "devserver/lobby/lobby_bodies.h"
#include "devserver/server_log.h"
#include "devserver/session.h"

namespace {

void Send(Session& session, std::uint32_t id, const Body& body) {
    session.Send(id, body.data(), body.size());
}

std::int32_t ServerTime() {
    return static_cast<std::int32_t>(std::time(nullptr));
}

}  // namespace

Room* LobbyChannel::FindRoom(std::int32_t number) const {
    for (const auto& room : rooms) {
        if (room->Number() == number) return room.get();
    }
    return nullptr;
}

// A limit of 0 or less means no limit, and the limit itself is already too much: with 1000, a
// player with 999 gets in and one with 1000 does not.
bool LobbyChannel::AdmitsMoney(std::int64_t money) const {
    return config.moneyLimit <= 0 || money < config.moneyLimit;
}

// Players point into m_channels, so this must run before anyone has joined a channel; clearing the
// vector later would leave those pointers dangling. The channels are complete before the rooms are
// opened, since a room is placed by its channel's id. A room with an unknown channel id is
// skipped.
void Lobby::Configure(const LobbyConfig& config) {
    m_config = config;
    m_serverName = config.serverName;
    m_channels.clear();
    m_channels.reserve(config.channels.size());
    for (const ChannelConfig& channel : config.channels) {
        m_channels.push_back(LobbyChannel{channel, {}, {}});
    }
    for (const RoomConfig& room : config.rooms) {
        if (LobbyChannel* channel = FindChannel(room.channelId)) OpenRoom(*channel, room, "");
    }
}

// Rooms may have been opened before the factory was known, so those without a table get one now.
// Existing tables are kept, and an empty factory adds none.
void Lobby::SetTableFactory(TableFactory make) {
    m_makeTable = std::move(make);
    for (LobbyChannel& channel : m_channels) {
        for (auto& room : channel.rooms) {
            if (m_makeTable && !room->table) room->table = m_makeTable(*room);
        }
    }
}

// Returns the session's player, making it on the first call after login; null before the login.
// The map holds owning pointers, so a player's address stays the same while others come and go,
// which the channels' member lists rely on.
LobbyPlayer* Lobby::PlayerOf(Session& session) {
    if (!session.LoggedIn()) return nullptr;
    auto found = m_players.find(&session);
    if (found != m_players.end()) return found->second.get();
    auto player = std::make_unique<LobbyPlayer>();
    player->session = &session;
    player->id = session.UserId();
    player->userNo = session.UserNo();
    player->avatar = AvatarForUser(player->userNo);
    // A returning ID gets back what OnSessionEnd saved, rather than the starting money again.
    auto saved = m_saved.find(player->id);
    if (saved != m_saved.end()) {
        player->money = saved->second.money;
        player->wins = saved->second.wins;
        player->losses = saved->second.losses;
    } else {
        player->money = m_config.StartMoney(player->id);
    }
    return m_players.emplace(&session, std::move(player)).first->second.get();
}

// Unlike PlayerOf, this does not make a player, so a logged-in session that PlayerOf has not yet
// seen gives null.
LobbyPlayer* Lobby::FindPlayer(const Session& session) {
    auto found = m_players.find(&session);
    return found == m_players.end() ? nullptr : found->second.get();
}

LobbyPlayer* Lobby::FindPlayerById(std::string_view id) {
    for (auto& [session, player] : m_players) {
        if (player->id == id) return player.get();
    }
    return nullptr;
}

LobbyPlayer* Lobby::FindPlayerByNo(std::int32_t userNo) {
    for (auto& [session, player] : m_players) {
        if (player->userNo == userNo) return player.get();
    }
    return nullptr;
}

LobbyChannel* Lobby::FindChannel(int id) {
    for (LobbyChannel& channel : m_channels) {
        if (channel.config.id == id) return &channel;
    }
    return nullptr;
}

// The order matters. Room and channel are copied out because the player is gone after the erase,
// the place is released and the membership removed while the player still exists, and the money is
// saved after Release so that changes made there are kept. The lists are pushed last, when the
// ended session is no longer a member and cannot be sent to.
void Lobby::OnSessionEnd(Session& session) {
    auto found = m_players.find(&session);
    if (found == m_players.end()) return;
    LobbyPlayer& player = *found->second;
    Room* room = player.room;
    if (room != nullptr) Release(*room, player.place, true);
    LobbyChannel* channel = player.channel;
    if (channel != nullptr) std::erase(channel->members, &player);
    m_saved[player.id] = {player.money, player.wins, player.losses};
    m_players.erase(found);
    // One push tells the others of both the freed place and the smaller channel.
    if (room != nullptr) {
        AfterLeave(*room);
    } else if (channel != nullptr) {
        PushLists(*channel);
    }
}

void Lobby::SendUserInfo(LobbyPlayer& player) {
    Body body(sizeof(CGameUserInfo));
    WriteRecord(body.data(), UserRecordOf(player));
    Send(*player.session, PID_S2C_RESPOND_USER_INFO, body);
}

// The modes add to the basic record in the order they were registered, so a later one wins where
// two write the same field.
CGameUserInfo Lobby::UserRecordOf(const LobbyPlayer& player) const {
    CGameUserInfo record = player.UserRecord();
    for (const LobbyModes* mode : m_modes) mode->FillUserRecord(player, record);
    return record;
}

std::vector<char> Lobby::JoinAnswerFor(const LobbyChannel& channel) const {
    Body body = JoinChannelBody(kJoinChannelJoined, &channel, m_serverName);
    for (const LobbyModes* mode : m_modes) mode->FillJoinAnswer(channel, body.data());
    return body;
}

std::vector<LobbyPlayer*> Lobby::Players() const {
    std::vector<LobbyPlayer*> players;
    for (const auto& [session, player] : m_players) players.push_back(player.get());
    return players;
}

void Lobby::SendOtherUserInfo(LobbyPlayer& player, const std::string& id) {
    Send(*player.session, PID_S2C_RESPOND_OTHER_USER_INFO, OtherUserInfoBody(FindPlayerById(id)));
}

void Lobby::SendChannelList(LobbyPlayer& player) {
    Send(*player.session, PID_S2C_RESPOND_CHANNEL_LIST, ChannelListBody(m_serverName, m_channels));
}

// The current channel is kept even when full, because the player already has a place in it.
// Otherwise the first channel in configuration order with room and a fitting money limit is taken;
// null when there is none.
LobbyChannel* Lobby::PickChannel(const LobbyPlayer& player) {
    if (player.channel != nullptr && player.channel->AdmitsMoney(player.CurrentMoney())) {
        return player.channel;
    }
    // The tournament's channel is entered only through the tournament's join.
    for (LobbyChannel& channel : m_channels) {
        if (!channel.Full() && !channel.config.tournament &&
            channel.AdmitsMoney(player.CurrentMoney())) {
            return &channel;
        }
    }
    return nullptr;
}

void Lobby::JoinChannel(LobbyPlayer& player, const JoinChannelRequest& request) {
    Session& session = *player.session;
    // EnterChannel moves the channel membership alone, so a player in a room would keep a place in
    // the old channel's room.
    if (player.room != nullptr) {
        ServerLog("connection %d: channel join refused: '%s' is in room %d", session.Number(),
                  LogText(player.id).c_str(), player.room->Number());
        RefuseChannelJoin(player, kJoinChannelUnknown, nullptr);
        return;
    }
    LobbyChannel* channel = nullptr;
    if (request.automatic != 0) {
        channel = PickChannel(player);
        if (channel == nullptr) {
            // The full code also covers the case where channels have room but their money limits
            // keep the player out.
            RefuseChannelJoin(player, kJoinChannelFull, nullptr);
            return;
        }
    } else {
        channel = FindChannel(request.channelId);
        if (channel == nullptr) {
            RefuseChannelJoin(player, kJoinChannelUnknown, nullptr);
            return;
        }
        // Rejoining the current channel passes even when it is full, but the money limit below
        // applies to it too.
        if (channel != player.channel && channel->Full()) {
            RefuseChannelJoin(player, kJoinChannelFull, channel);
            return;
        }
        if (!channel->AdmitsMoney(player.CurrentMoney())) {
            RefuseChannelJoin(player, kJoinChannelMoneyLimit, channel);
            return;
        }
    }
    // The move comes before the answer, so the answer is built from a channel that already counts
    // the player.
    EnterChannel(player, *channel);
    Send(session, PID_GAME2C_RESPOND_JOIN, JoinAnswerFor(*channel));
    ServerLog("connection %d: '%s' joined channel %d", session.Number(), LogText(player.id).c_str(),
              channel->config.id);
}

void Lobby::RefuseChannelJoin(LobbyPlayer& player, std::int32_t code,
                              const LobbyChannel* refusing) {
    // The answer names the channel the player stays in, since the client takes its ids
    // whatever the code; only the money limit comes from the channel that refused.
    Body body = JoinChannelBody(code, player.channel, m_serverName);
    // If a player in channel 1 is refused by channel 3 with a limit of 5000, the answer carries
    // channel 1's ids and 5000. With no refusing channel the limit is overwritten with 0, even if
    // the player's own channel has one.
    const std::int64_t limit = refusing != nullptr ? refusing->config.moneyLimit : 0;
    WritePacketI64(body.data() + JoinChannelAnswer::kMoneyLimitOffset, limit);
    Send(*player.session, PID_GAME2C_RESPOND_JOIN, body);
    ServerLog("connection %d: channel join of '%s' refused with %d", player.session->Number(),
              LogText(player.id).c_str(), code);
}

// Does not test capacity or money; callers do that first. Entering the current channel again does
// nothing, which keeps a player from being listed twice.
void Lobby::EnterChannel(LobbyPlayer& player, LobbyChannel& channel) {
    LobbyChannel* old = player.channel;
    if (old == &channel) return;
    if (old != nullptr) std::erase(old->members, &player);
    player.channel = &channel;
    channel.members.push_back(&player);
    // The player asks for the new channel's lists itself.
    if (old != nullptr) PushLists(*old, &player);
    PushLists(channel, &player);
}

// A player who has not joined a channel passes null here, and the list builders receive it as
// such.
void Lobby::SendLists(LobbyPlayer& player) {
    SendListsTo(*player.session, player.channel);
}

void Lobby::SendListsTo(Session& session, const LobbyChannel* channel) const {
    Send(session, PID_GAME2C_RESPOND_ROOM_LIST, RoomListBody(channel, ServerTime()));
    Send(session, PID_GAME2C_RESPOND_WAITING_PLAYER, WaitingPlayersBody(channel));
}

void Lobby::PushLists(const LobbyChannel& channel, const LobbyPlayer* except) {
    // Players at a table take no lists until they come back.
    for (LobbyPlayer* member : channel.members) {
        if (member != except && member->room == nullptr) SendListsTo(*member->session, &channel);
    }
}

// The channel is looked up by the room's channel id, and nothing is sent when there is no such
// channel.
void Lobby::RoomChanged(const Room& room) {
    if (LobbyChannel* channel = FindChannel(room.ChannelId())) PushLists(*channel);
}

// Null both for a session without a player and for a player who is in no room. It goes through
// FindPlayer, so asking has no side effect.
Room* Lobby::RoomOf(const Session& session) {
    LobbyPlayer* player = FindPlayer(session);
    return player != nullptr ? player->room : nullptr;
}
