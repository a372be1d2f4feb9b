#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/lobby_records.h"
#include "devserver/lobby/lobby_config.h"
#include "devserver/lobby/lobby_modes.h"
#include "devserver/lobby/lobby_player.h"
#include "devserver/lobby/lobby_room.h"

class Session;

// One channel: its rooms and the players in it, in the order they came.
struct LobbyChannel {
    ChannelConfig config;
    std::vector<std::unique_ptr<Room>> rooms;
    std::vector<LobbyPlayer*> members;

    Room* FindRoom(std::int32_t number) const;
    bool Full() const { return static_cast<int>(members.size()) >= config.userLimit; }
    // Only players with less money than the limit may come in.
    bool AdmitsMoney(std::int64_t money) const;
};

// Makes the table the engine hangs on a room.
using TableFactory = std::function<std::unique_ptr<RoomTable>(Room&)>;

// The server's waiting room: channels, rooms, the players in them, their chat and
// invitations. Every request handler of the lobby and the engine reach it through the
// server context.
class Lobby {
public:
    // The one game server the lobby names.
    static constexpr std::int16_t kServerId = 1;

    // Before the first session: the channels and the rooms that stay open.
    void Configure(const LobbyConfig& config);
    // Gives every room, open now or opened later, a table.
    void SetTableFactory(TableFactory make);

    // The player of a logged-in session, made at the login; null before it.
    LobbyPlayer* PlayerOf(Session& session);
    LobbyPlayer* FindPlayer(const Session& session);
    LobbyPlayer* FindPlayerById(std::string_view id);
    LobbyPlayer* FindPlayerByNo(std::int32_t userNo);
    LobbyChannel* FindChannel(int id);
    // The player leaves their room and channel and is forgotten; their money is kept for
    // their next login.
    void OnSessionEnd(Session& session);

    // ---- Requests ----
    void SendUserInfo(LobbyPlayer& player);
    void SendOtherUserInfo(LobbyPlayer& player, const std::string& id);
    void SendChannelList(LobbyPlayer& player);
    void JoinChannel(LobbyPlayer& player, const JoinChannelRequest& request);
    // The room list and the user list of the player's channel.
    void SendLists(LobbyPlayer& player);
    void JoinRoom(LobbyPlayer& player, const JoinRoomRequest& request);
    void QuickJoin(LobbyPlayer& player);
    void ExitRoom(LobbyPlayer& player);
    void Chat(LobbyPlayer& player, std::int32_t target, const std::string& text);
    void Relay(LobbyPlayer& player, const RelayRequest& request);

    // ---- For the engine ----
    Room* RoomOf(const Session& session);
    // The engine's own changes, which it is not told of again through the room's table:
    // Seats a bot (a place without a session) in the first free seat; the place, or -1.
    int SeatBot(Room& room, const RoomPlace& bot);
    // Frees a place: a player goes back to the lobby with the place's chips, a bot is gone.
    // The room stays open, so the engine may go on using it.
    void Unseat(Room& room, int place);
    // Sends the new room and user lists to the lobby clients of the room's channel.
    void RoomChanged(const Room& room);
    // Sends the room's game status to every player in it.
    void SendGameStatus(const Room& room) const;

    // ---- For the tournament and the match games ----
    // The modes asked for their part of the answers; the lobby does not own them.
    void AddMode(LobbyModes* mode) { m_modes.push_back(mode); }
    // A room the mode runs: open until the mode closes it. Null when the channel is full.
    Room* OpenModeRoom(LobbyChannel& channel, const RoomConfig& config);
    // Frees every place (players go back to the lobby without an answer) and closes the room.
    void CloseRoom(Room& room);
    // Seats the player at `place` of the room with the mode's chips: the game status goes out
    // as for a room join.
    void SeatPlayer(LobbyPlayer& player, Room& room, int place, std::int64_t chips) {
        Seat(player, room, place, chips);
    }
    // The player is now in the channel (the lobby clients of both channels are told).
    void MoveToChannel(LobbyPlayer& player, LobbyChannel& channel) {
        EnterChannel(player, channel);
    }
    // Every logged-in player.
    std::vector<LobbyPlayer*> Players() const;
    std::vector<LobbyChannel>& Channels() { return m_channels; }
    // The player's own record as the modes complete it.
    CGameUserInfo UserRecordOf(const LobbyPlayer& player) const;
    // A channel join answer (code 1) for the channel, as the modes complete it.
    std::vector<char> JoinAnswerFor(const LobbyChannel& channel) const;

private:
    struct SavedRecord {
        std::int64_t money;
        std::int32_t wins;
        std::int32_t losses;
    };

    LobbyChannel* PickChannel(const LobbyPlayer& player);
    void RefuseChannelJoin(LobbyPlayer& player, std::int32_t code, const LobbyChannel* refusing);
    // Moves the player into the channel and tells both channels' other lobby clients.
    void EnterChannel(LobbyPlayer& player, LobbyChannel& channel);
    void PushLists(const LobbyChannel& channel, const LobbyPlayer* except = nullptr);
    void SendListsTo(Session& session, const LobbyChannel* channel) const;

    // Null when the channel has every room number in use.
    Room* OpenRoom(LobbyChannel& channel, const RoomConfig& config, const std::string& owner);
    Room* OpenRoomFor(LobbyPlayer& player);
    // The place takes `chips`, or without them the player's money.
    void Seat(LobbyPlayer& player, Room& room, int place,
              std::optional<std::int64_t> chips = std::nullopt);
    // Frees a place without telling the others; a player takes the place's money back.
    void Release(Room& room, int place, bool tellTable);
    // What the others see after a place was freed: the room's status and the lists, or the
    // room gone.
    void AfterLeave(Room& room);
    // A room opened for a player closes when the last player has left it; true when it
    // closed.
    bool CloseIfEmpty(Room& room);
    void RefuseRoomJoin(LobbyPlayer& player, std::uint32_t request, std::int32_t code) const;

    void Whisper(LobbyPlayer& player, std::int32_t target, const std::string& text);
    void Invite(LobbyPlayer& inviter, const std::string& inviteeId);

    std::string m_serverName;
    LobbyConfig m_config;
    std::vector<LobbyChannel> m_channels;
    std::map<const Session*, std::unique_ptr<LobbyPlayer>> m_players;
    std::map<std::string, SavedRecord> m_saved;
    std::int32_t m_nextRoomId = 1;
    TableFactory m_makeTable;
    std::vector<LobbyModes*> m_modes;
};
