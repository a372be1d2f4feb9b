// Rooms: opening and closing them, joining, quick join, leaving, and the engine's seats.
#include <algorithm>
#include <array>
#include <optional>

#include "core/net/packet_ids.h"
#include "devserver/lobby/game_status.h"
#include "devserver/lobby/lobby.h"
#include "devserver/lobby/lobby_bodies.h"
#include "devserver/server_log.h"
#include "devserver/session.h"

namespace {

// The base stakes a room opened for a player may have.
constexpr std::array<std::int32_t, 12> kBaseStakes{1,    5,    10,    50,    100,    500,
                                                   1000, 5000, 10000, 50000, 100000, 500000};

// The largest stakes whose room figure the money covers, else the smallest the money may
// join; none when it covers no room at all.
std::optional<std::int32_t> BaseStakeFor(std::int64_t money) {
    // Goes from the largest base down. With money 50000, base 500 needs 200000 and is passed over;
    // base 100 needs 40000 and is taken.
    for (auto base = kBaseStakes.rbegin(); base != kBaseStakes.rend(); ++base) {
        if (RoomStakes::ForBase(*base).limitMoney <= money) return *base;
    }
    // Base 1 has a figure of 400 but lets a player in with 40, so money from 40 to 399 still gets
    // a room and 39 gets none.
    if (RoomStakes::ForBase(kBaseStakes.front()).joinMoney <= money) return kBaseStakes.front();
    return std::nullopt;
}

// The lowest room number the channel does not use, or 0 when every one is taken.
std::int32_t FreeRoomNumber(const LobbyChannel& channel) {
    // The number of a closed room is used again, while room ids keep counting up. Numbers stay
    // within 1 to kMaxRoomsPerChannel, which also lets them fit the int8 field of the waiting
    // records.
    for (std::int32_t number = 1;
         number <= static_cast<std::int32_t>(LobbyConfig::kMaxRoomsPerChannel); ++number) {
        if (channel.FindRoom(number) == nullptr) return number;
    }
    return 0;
}

// Both bits are needed: the open bit and the one for the state asked for. Observer places do not
// count here, so a room that fits has a real seat for QuickJoin to use.
bool QuickJoinFits(const Room& room, std::int64_t money, std::uint8_t state) {
    return (room.status & kRoomStatusOpen) != 0 && (room.status & state) != 0 &&
           !room.noQuickJoin && room.FreeSeat() >= 0 && room.stakes.joinMoney <= money;
}

}  // namespace

// Returns null when the channel has no number left. Otherwise the channel owns the room, and the
// pointer is good until the room is erased from its list.
Room* Lobby::OpenRoom(LobbyChannel& channel, const RoomConfig& config, const std::string& owner) {
    const std::int32_t number = FreeRoomNumber(channel);
    if (number == 0) return nullptr;
    auto room = std::make_unique<Room>(number, m_nextRoomId++, channel.config.id);
    room->title = config.title;
    room->owner = owner;
    room->stakes = RoomStakes::ForBase(config.baseStake);
    // Clamped so that later scans stay inside the places array: 9 seats become 6, and 0 becomes 1.
    room->seatCount = std::clamp(config.seats, 1, kRoomSeats);
    room->maxObservers = std::clamp(config.observers, 0, kRoomObserverPlaces);
    room->noQuickJoin = config.noQuickJoin;
    if (config.matchGame) room->option |= kRoomOptionMatchGame;
    // Made after the stakes, seats and options are set, so the factory can read them. Without a
    // factory the table stays null, which is why calls to it are guarded.
    if (m_makeTable) room->table = m_makeTable(*room);
    // Keeps the rooms in number order: a new room 3 goes in before room 4. QuickJoin's choice
    // follows this order.
    auto at = std::find_if(channel.rooms.begin(), channel.rooms.end(),
                           [&](const auto& r) { return r->Number() > number; });
    return channel.rooms.insert(at, std::move(room))->get();
}

Room* Lobby::OpenRoomFor(LobbyPlayer& player) {
    LobbyChannel& channel = *player.channel;
    // The player must be in a channel by now. The base is picked so that its join money is
    // covered, so the opener can take a seat.
    std::optional<std::int32_t> base = BaseStakeFor(player.CurrentMoney());
    if (!base) return nullptr;
    RoomConfig config;
    config.channelId = channel.config.id;
    config.title = player.id + "'s table";
    config.baseStake = *base;
    Room* room = OpenRoom(channel, config, player.id);
    if (room == nullptr) return nullptr;
    room->closesWhenEmpty = true;
    ServerLog("connection %d: room %d opened for '%s' in channel %d, base stake %d",
              player.session->Number(), room->Number(), LogText(player.id).c_str(),
              channel.config.id, *base);
    return room;
}

void Lobby::RefuseRoomJoin(LobbyPlayer& player, std::uint32_t request, std::int32_t code) const {
    const Body body = ImpossibleBody(request, code, 0);
    player.session->Send(PID_GAME2C_NOTIFY_IMPOSSIBLE, body.data(), body.size());
    ServerLog("connection %d: %s of '%s' refused with %d", player.session->Number(),
              request == PID_C2GAME_REQUEST_QUICK_JOIN ? "quick join" : "room join",
              LogText(player.id).c_str(), code);
}

// Every check comes before Seat changes anything, so a refusal has nothing to undo. The first
// check that fails decides the code.
void Lobby::JoinRoom(LobbyPlayer& player, const JoinRoomRequest& request) {
    const std::uint32_t kRequest = PID_C2GAME_REQUEST_JOIN_ROOM;
    Room* room = player.channel != nullptr ? player.channel->FindRoom(request.roomNo) : nullptr;
    // A player who already sits in a room gets the same code as one who names a room that is not
    // there.
    if (room == nullptr || player.room != nullptr) {
        RefuseRoomJoin(player, kRequest, kRefusedUnknownRoom);
        return;
    }
    int place = room->FreeSeat();
    // An observer place is given only when no seat is free, and the join money is asked for in
    // both cases.
    if (place < 0) place = room->FreeObserverPlace();
    if (place < 0) {
        RefuseRoomJoin(player, kRequest, kRefusedRoomFull);
        return;
    }
    if (player.CurrentMoney() < room->stakes.joinMoney) {
        RefuseRoomJoin(player, kRequest, kRefusedMoney);
        return;
    }
    for (const LobbyModes* mode : m_modes) {
        if (const int code = mode->AdmitRoomJoin(player, *room); code != 0) {
            RefuseRoomJoin(player, kRequest, code);
            return;
        }
    }
    Seat(player, *room, place);
}

void Lobby::QuickJoin(LobbyPlayer& player) {
    const std::uint32_t kRequest = PID_C2GAME_REQUEST_QUICK_JOIN;
    const std::int64_t money = player.CurrentMoney();
    if (player.channel == nullptr || player.room != nullptr || money <= 0) {
        RefuseRoomJoin(player, kRequest, kRefusedNoRoom);
        return;
    }
    Room* chosen = nullptr;
    // A room waiting for players first, else one playing.
    for (std::uint8_t state : {kRoomStatusWaiting, kRoomStatusPlaying}) {
        for (const auto& room : player.channel->rooms) {
            // The first fit is kept, so the lowest room number wins and the second pass cannot
            // replace a waiting room with a playing one.
            if (chosen == nullptr && QuickJoinFits(*room, money, state)) chosen = room.get();
        }
    }
    if (chosen == nullptr) chosen = OpenRoomFor(player);
    if (chosen == nullptr) {
        RefuseRoomJoin(player, kRequest, kRefusedNoRoom);
        return;
    }
    Seat(player, *chosen, chosen->FreeSeat());
}

void Lobby::Seat(LobbyPlayer& player, Room& room, int place, std::optional<std::int64_t> chips) {
    RoomPlace& taken = room.places[place];
    // Cleared first, so nothing of an earlier occupant stays in fields that are not set below.
    taken = RoomPlace{};
    taken.session = player.session;
    taken.userNo = player.userNo;
    taken.id = player.id;
    // Read before player.room and player.place are set: from then on Grade() goes by the place's
    // chips, which are not filled in yet.
    taken.grade = player.Grade();
    taken.avatar = player.avatar;
    // A caller may hand in its own chips; without them the player brings all their money to the
    // table.
    taken.chips = chips ? *chips : player.money;
    taken.wins = player.wins;
    taken.losses = player.losses;
    player.room = &room;
    player.place = place;
    ServerLog("connection %d: '%s' took place %d of room %d in channel %d",
              player.session->Number(), LogText(player.id).c_str(), place, room.Number(),
              room.ChannelId());
    // Built once the place is filled, so the newcomer and the others get the same status with the
    // new player in it. The table hears of the seat last, after the status and the lists, as
    // OnSeated expects.
    const std::vector<unsigned char> status = GameStatusBody(room);
    player.session->Send(PID_GAME2C_PROVIDE_GAME_STATUS_HDM, status.data(), status.size());
    room.SendToAll(PID_GAME2C_PROVIDE_GAME_STATUS_HDM, status.data(), status.size(),
                   player.session);
    RoomChanged(room);
    if (room.table) room.table->OnSeated(room, place);
}

// Frees a place and hands its results back to the player. A free place or an index out of range is
// ignored, so callers can run it over every place.
void Lobby::Release(Room& room, int place, bool tellTable) {
    if (place < 0 || place >= kRoomPlaces || room.places[place].Empty()) return;
    // Told first, while the record is still there. The chips are read afterwards, so a change made
    // in OnLeaving reaches the player's money.
    if (tellTable && room.table) room.table->OnLeaving(room, place);
    RoomPlace& freed = room.places[place];
    if (freed.session != nullptr) {
        // A bot has no session, so its chips and results end with the place.
        if (LobbyPlayer* player = FindPlayer(*freed.session)) {
            // A mode's chips are not the player's money.
            if (!room.modeChips) player->money = freed.chips;
            player->wins = freed.wins;
            player->losses = freed.losses;
            player->room = nullptr;
            player->place = -1;
        }
    }
    freed = RoomPlace{};
}

void Lobby::AfterLeave(Room& room) {
    // When this returns true the room has been destroyed and must not be touched again.
    if (CloseIfEmpty(room)) return;
    SendGameStatus(room);
    RoomChanged(room);
}

void Lobby::ExitRoom(LobbyPlayer& player) {
    Room* room = player.room;
    if (room == nullptr) {
        ServerLog("connection %d: exit room from '%s', who is in no room; ignored",
                  player.session->Number(), LogText(player.id).c_str());
        return;
    }
    ServerLog("connection %d: '%s' leaves room %d", player.session->Number(),
              LogText(player.id).c_str(), room->Number());
    // Comes before the answer is built, so that the table's chips are back in the player's money
    // by then.
    Release(*room, player.place, true);
    Body answer = ExitRoomBody(player);
    // The modes are handed the room here, while it surely exists; AfterLeave may close it.
    // AfterExit therefore gets the player alone.
    for (const LobbyModes* mode : m_modes) {
        mode->FillExitAnswer(player, *room, reinterpret_cast<unsigned char*>(answer.data()));
    }
    player.session->Send(PID_GAME2C_RESPOND_EXIT_ROOM, answer.data(), answer.size());
    AfterLeave(*room);
    for (LobbyModes* mode : m_modes) mode->AfterExit(player);
}

Room* Lobby::OpenModeRoom(LobbyChannel& channel, const RoomConfig& config) {
    return OpenRoom(channel, config, "");
}

// Players still inside are released without an exit answer. The room is destroyed here, so the
// caller's reference is dead afterwards; the lists are pushed through the channel.
void Lobby::CloseRoom(Room& room) {
    LobbyChannel* channel = FindChannel(room.ChannelId());
    if (channel == nullptr) return;
    for (int place = 0; place < kRoomPlaces; ++place) Release(room, place, true);
    std::erase_if(channel->rooms, [&](const auto& r) { return r.get() == &room; });
    PushLists(*channel);
}

// Frees the place without calling the table's OnLeaving. It does not close an empty room, so the
// reference stays good for the caller.
void Lobby::Unseat(Room& room, int place) {
    Release(room, place, false);
    SendGameStatus(room);
    RoomChanged(room);
}

int Lobby::SeatBot(Room& room, const RoomPlace& bot) {
    const int place = room.FreeSeat();
    // An empty id would leave the place looking free, so such a bot is turned away.
    if (place < 0 || bot.id.empty()) return -1;
    room.places[place] = bot;
    // Set whatever the given record says: a session here would make the bot receive packets and
    // keep the room open.
    room.places[place].session = nullptr;
    room.places[place].bot = true;
    SendGameStatus(room);
    RoomChanged(room);
    return place;
}

void Lobby::SendGameStatus(const Room& room) const {
    // With bots alone in the room nobody would receive the status, so it is not built.
    if (!room.HasSessions()) return;
    const std::vector<unsigned char> status = GameStatusBody(room);
    room.SendToAll(PID_GAME2C_PROVIDE_GAME_STATUS_HDM, status.data(), status.size());
}

bool Lobby::CloseIfEmpty(Room& room) {
    // Bots do not keep a room open: it closes once the last session is gone, and rooms without
    // closesWhenEmpty stay.
    if (!room.closesWhenEmpty || room.HasSessions()) return false;
    LobbyChannel* channel = FindChannel(room.ChannelId());
    if (channel == nullptr) return false;
    // Just bots can be left at this point; the table still hears OnLeaving for each before the
    // room goes.
    for (int place = 0; place < kRoomPlaces; ++place) Release(room, place, true);
    ServerLog("room %d of channel %d closed", room.Number(), channel->config.id);
    std::erase_if(channel->rooms, [&](const auto& r) { return r.get() == &room; });
    PushLists(*channel);
    return true;
}
