#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/net/lobby_records.h"

class Room;
class Session;

inline constexpr int kRoomSeats = 6;
inline constexpr int kRoomObserverPlaces = 3;
// Places 0 to 5 are the seats, 6 to 8 the observer places, as the game status numbers them.
inline constexpr int kRoomPlaces = kRoomSeats + kRoomObserverPlaces;
inline constexpr int kFirstObserverPlace = kRoomSeats;

// `m_Status` of a room. The lobby reads 0x01 open, 0x02 waiting, 0x04 playing; the table
// reads 0x04 as waiting and 0x10 as playing, so a playing room carries both playing bits.
inline constexpr std::uint8_t kRoomStatusWaitingRoom = 0x03;
inline constexpr std::uint8_t kRoomStatusPlayingRoom = 0x15;

// One place at a room: a seat or an observer place. A player's place has the player's
// session; a bot's has none.
struct RoomPlace {
    Session* session = nullptr;
    bool bot = false;
    std::int32_t userNo = 0;
    // Empty: the place is free.
    std::string id;
    std::int8_t grade = 1;
    std::uint8_t avatar = 0;
    // The money the place has at the table.
    std::int64_t chips = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;

    bool Empty() const { return id.empty(); }
};

// The four money fields of a room, in record order, and the base stake they follow from.
struct RoomStakes {
    // The room list shows the stakes 2 x and 4 x it.
    std::int32_t base = 0;
    // Chips below this remove a player from the table (`m_Holdem_MinMoney`).
    std::int64_t betMoney = 0;
    // The room's money figure of the room list; the table sizes chip throws by it.
    std::int64_t limitMoney = 0;
    // Money a player needs to join.
    std::int64_t joinMoney = 0;
    // The amount a win by reason 1 names.
    std::int64_t winMoney = 0;

    static RoomStakes ForBase(std::int32_t base);
};

// What the hold'em engine hangs on a room. The lobby calls it as places change; everything
// else (hands, bets, results) the engine drives itself through the room.
class RoomTable {
public:
    virtual ~RoomTable() = default;
    // `place` has been taken; every room and seat list already shows it, and the player's
    // first game status has gone out.
    virtual void OnSeated(Room& room, int place) = 0;
    // `place` is about to be freed (leaving, a closed connection, the room closing); its
    // record is still there.
    virtual void OnLeaving(Room& room, int place) = 0;
    // Writes the running hand into a game status whose room, users and observers the lobby
    // has written.
    virtual void FillHand(const Room& room, unsigned char* status) const = 0;
};

// One room of a channel: what the room list shows and who sits where.
class Room {
public:
    Room(std::int32_t number, std::int32_t id, int channelId)
        : m_number(number), m_id(id), m_channelId(channelId) {}

    std::int32_t Number() const { return m_number; }
    std::int32_t Id() const { return m_id; }
    int ChannelId() const { return m_channelId; }

    std::string title;
    // Who opened the room; empty for a room of the configuration.
    std::string owner;
    RoomStakes stakes;
    std::uint8_t status = kRoomStatusWaitingRoom;
    std::uint8_t option = 0;
    bool noQuickJoin = false;
    // Seats that may be taken (at most kRoomSeats) and observer places (at most
    // kRoomObserverPlaces).
    int seatCount = kRoomSeats;
    int maxObservers = kRoomObserverPlaces;
    // Hands played (`m_nGame`).
    std::int32_t games = 0;
    // Raises a seat may make per street, for 2, 5, 6 and 7 cards.
    std::array<std::int8_t, 4> streetThresholds{4, 4, 4, 4};
    // A room opened for a player closes once no player is left in it.
    bool closesWhenEmpty = false;
    // The places' chips belong to a tournament or a match, not to the players' money.
    bool modeChips = false;

    std::array<RoomPlace, kRoomPlaces> places;
    // Null until the engine gives the room one.
    std::unique_ptr<RoomTable> table;

    int Players() const;
    int Observers() const;
    // The first free seat among the room's seats, or -1.
    int FreeSeat() const;
    // The first free observer place among the room's, or -1.
    int FreeObserverPlace() const;
    int PlaceOf(const Session& session) const;
    bool HasSessions() const;
    // The players' sessions in place order (bots have none).
    std::vector<Session*> Sessions() const;
    // Sends one packet to every player in the room but `except`.
    void SendToAll(std::uint32_t id, const void* body, std::size_t size,
                   const Session* except = nullptr) const;

    CRoomBrief Brief() const;
    CRoomListInfo ListInfo() const;

private:
    std::int32_t m_number;
    std::int32_t m_id;
    int m_channelId;
};
