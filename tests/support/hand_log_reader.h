#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The development server's hand log (--hand-log) as the tests read it: the hands that ended,
// in the order they ended. The format is written down in devserver/table/hand_log.h.
struct LoggedSeat {
    int seat = 0;
    std::int32_t userNumber = 0;
    std::string id;          // CP949, unescaped
    std::int64_t chips = 0;  // before the antes
    int state = 0;
    std::array<int, 2> hole{};
};

struct LoggedBet {
    int seat = 0;
    int code = 0;
    std::int64_t callChips = 0, raiseChips = 0;
    // The seat's chips and what it owed before the bet, its chips after.
    std::int64_t chipsBefore = 0, owedBefore = 0, chipsAfter = 0;
};

struct LoggedPot {
    std::int64_t status = 0;
    std::array<std::int64_t, 3> money{};
};

struct LoggedHand {
    int room = 0;
    int number = 0;
    int dealer = -1, smallBlind = -1, bigBlind = -1;
    std::int64_t ante = 0;
    std::vector<LoggedSeat> seats;
    std::vector<LoggedBet> bets;
    std::vector<std::vector<int>> deals;
    std::vector<LoggedPot> pots;
    std::vector<int> dropped;
    LoggedPot resultPot;
    std::array<int, 5> board{};
    std::array<bool, 6> winner{};
    std::array<std::int64_t, 6> resultMoney{}, chipsAfter{};

    // The seat of the ID, -1 when it was not dealt in.
    int SeatOf(const std::string& id) const;
};

// The hands that ended; a line it cannot read ends the reading with `error` set (when given).
std::vector<LoggedHand> ReadHandLog(const std::filesystem::path& path,
                                    std::string* error = nullptr);
