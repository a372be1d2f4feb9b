#pragma once
#include <cstdint>
#include <string_view>

#include "core/net/table_records.h"

// The part of the table status the game rule keeps (the first 1,776 bytes), decoded. The room
// head and the seats' user records stay as bytes: other screens read fields of them.
struct GameStatusHead {
    struct Observer {
        char name[GameStatusLayout::kObserverNameField] = {};
        std::int32_t userNumber = 0;
    };

    unsigned char roomInfo[RoomBriefLayout::kSize] = {};
    unsigned char users[table_wire::kSeats][GameUserInfoLayout::kSize] = {};
    std::int64_t seatMoney[table_wire::kSeats] = {};
    std::int64_t smallBlindMoney = 0;
    std::int64_t bigBlindMoney = 0;
    Observer observers[table_wire::kObserverPlaces];
    PlayStatusRecord play[table_wire::kSeats];
    std::int16_t bettingStarted = 0;
    std::int16_t cardCount = 0;
    std::int32_t board[table_wire::kBoardCards] = {};
    std::int8_t dealer = -1;
    std::int8_t smallBlindSeat = -1;
    std::int8_t bigBlindSeat = -1;
    std::int8_t allIn = 0;
    std::int64_t callLevel = 0;
    std::int64_t potTotal = 0;

    // A whole status body of GameStatusLayout::kSize bytes.
    static GameStatusHead Read(const unsigned char* body);

    // Room fields.
    std::int32_t RoomNumber() const;
    std::int32_t GameCount() const;
    void SetGameCount(std::int32_t games);
    std::int32_t Ante() const;
    void SetAnte(std::int32_t ante);
    std::uint8_t Option() const { return roomInfo[RoomBriefLayout::kOption]; }
    std::uint8_t Status() const { return roomInfo[RoomBriefLayout::kStatus]; }
    int Players() const;
    int Capacity() const;
    int MaxObservers() const;
    int Threshold(int streetIndex) const;
    std::int64_t RoomStake(int k) const;
    std::string_view RoomTitle() const;
    std::string_view RoomName() const;
    bool IsMatchGameRoom() const { return (Option() & RoomBriefLayout::kOptionMatchGame) != 0; }
    bool HasLongTurns() const { return (Option() & RoomBriefLayout::kOptionLongTurns) != 0; }

    // Seat user fields; an empty ID is an empty seat.
    std::string_view SeatId(int seat) const;
    std::int32_t SeatUserNumber(int seat) const;
    bool GetSeatMatchFlag(int seat) const;
    void SetSeatGrade(int seat, int grade);
    std::int64_t SeatUserMoney(int seat) const;
    void SetSeatUserMoney(int seat, std::int64_t money);
    std::string_view ObserverName(int k) const;
};
