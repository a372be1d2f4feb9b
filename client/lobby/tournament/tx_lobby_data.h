#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "core/net/lobby_records.h"
#include "lobby/tournament/tx_data.h"

// What the waiting room gives its tournament pop-ups, built from its tournament block and
// from the tournament messages. Received texts are bounded by their fields.

// The data of a tournament message of a type; none for the types that keep the data given
// before (0 and 2) and for those filled elsewhere.
std::optional<CTXPopUpData> TXMessageDataFromBlock(int type, const CTournamentBlock& block);
// The placing message: the place and the prize.
CTXPopUpData TXPlacedData(std::int32_t place, std::int64_t prize);
// The entrance pop-up while the seating is waited for.
CTXStartExData TXEntranceData(const CTournamentBlock& block);

// PID_S2C_NOTIFY_TOURNAMENT_ADVANCE.
struct TournamentAdvanceNotice {
    static constexpr int kSize = 257;
    static constexpr int kNameField = 33;
    static constexpr int kPlaceOffset = 198;  // int16
    static constexpr int kChipsOffset = 200;  // int64 x 6
    static constexpr int kAmountOffset = 248;
    static constexpr int kAdvancedOffset = 256;
};
// The advancement for the tournament's phase (5 semi-final, 8 final): the pop-up's data and
// the six ranked players; none in another phase.
struct TXAdvance {
    bool final = false;
    CTXAdvanceData data{};
    std::array<CTXRankItem, 6> rows{};
};
std::optional<TXAdvance> BuildTXAdvance(const char* body, int tournamentStatus);

// PID_S2C_NOTIFY_TOURNAMENT_RESULT.
struct TournamentResultNotice {
    static constexpr int kSize = 744;
    static constexpr int kNameField = 33;
    static constexpr int kHeadCountOffset = 340;  // int16
    static constexpr int kPageOffset = 342;       // int8
    static constexpr int kAllowedOffset = 343;    // int8
    static constexpr int kRowTextOffset = 344;    // char[24] x 6
    static constexpr int kRowTextField = 24;
    static constexpr int kPrizesOffset = 584;  // int64 x 6
    static constexpr int kExtraPrizeOffset = 632;
    static constexpr int kExtraPrizeField = 32;
    static constexpr int kTitleOffset = 664;
    static constexpr int kTitleField = 64;
    static constexpr int kAmountsOffset = 728;  // int32 x 3
    static constexpr int kFirstCountOffset = 740;
};
// The status pop-up's page and data for a final result.
struct TXResult {
    std::uint8_t page = 0;
    CTXStatusData data{};
};
TXResult BuildTXResult(const char* body, const CTournamentBlock& block);
