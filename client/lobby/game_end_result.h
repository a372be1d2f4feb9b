#pragma once
#include <cstdint>

// The notice a game's end gives on the way back from the table.
enum class GameEndNotice { None, Win, BannedForBetMoney, HalfEntryFeeLost };

// What the return from a table tells about the last game: a notice, the tournament message
// (with the tournament block's three notice texts), an acknowledgement to send, and the
// result pop-up with its match-game mode.
struct GameEndDecision {
    static constexpr int kNoPopUp = -1;

    GameEndNotice notice = GameEndNotice::None;
    bool tournamentMessage = false;
    std::uint32_t ack = 0;  // a packet id, 0 none
    int resultPopUpMode = kNoPopUp;
    friend bool operator==(const GameEndDecision&, const GameEndDecision&) = default;
};

// The decision for a last game result's kind (0: nothing to tell) and end reason, in a
// tournament channel or not.
GameEndDecision DecideGameEndResult(int kind, int reason, bool tournamentChannel);
