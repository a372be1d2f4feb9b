#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "core/net/table_records.h"

class HandEngine;

// The hands of every table as the tests compare them with what a client recorded: one line a
// fact, each starting "room R", in the order the packets go out.
//
//   room R hand N dealer D small S big B ante A
//   room R seat S USER ID CHIPS STATE     chips before the antes; STATE 1 in, 2 joint blind
//   room R hole S C1 C2
//   room R bet S CODE CALL RAISE BEFORE OWED AFTER
//                                         the notice's amounts; the seat's chips and what it
//                                         owed before the bet, its chips after
//   room R deal C [C C]                   the street's new board cards
//   room R pot STATUS MAIN SECOND THIRD   a street's pots; the result's come as "result-pot"
//   room R drop S
//   room R result-pot STATUS MAIN SECOND THIRD
//   room R board C1 C2 C3 C4 C5           the result's board, 0 for cards never shown
//   room R result S WINNER MONEY CHIPS    per occupied seat: 1 for a winner, the result
//                                         money and the chips after the hand
//   room R end
//
// IDs are written with every byte up to the blank, DEL and '%' as %XX, so a line splits at
// blanks; the CP949 bytes above 0x7F stay as they are.
class HandLog {
public:
    HandLog() = default;
    ~HandLog();
    HandLog(const HandLog&) = delete;
    HandLog& operator=(const HandLog&) = delete;

    // False when the file cannot be written.
    bool Open(const std::string& path);
    bool Logging() const { return m_file != nullptr; }

    // `ids` are the IDs of the room's six seats, empty for none.
    void HandStarted(int room, const HandEngine& engine, const std::string (&ids)[6]);
    void BetMade(int room, const HandEngine& engine, const Game2CNotifyBetPacketDataHDM& notice);
    void StreetDealt(int room, const HandEngine& engine, const Game2CPotStatusPacketDataHDM& pot);
    void SeatDropped(int room, int seat);
    void HandEnded(int room, const HandEngine& engine, const CGameResultHDM& result);

    static std::string EscapeId(std::string_view id);

private:
    // What every seat had after the last fact of a room's hand.
    struct SeatsSeen {
        std::int64_t chips[table_wire::kSeats] = {};
        std::int64_t owed[table_wire::kSeats] = {};
    };
    void Remember(int room, const HandEngine& engine);
    void Write(int room, const std::string& fact);

    std::FILE* m_file = nullptr;
    std::map<int, SeatsSeen> m_seen;
};
