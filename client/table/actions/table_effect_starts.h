#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/net/table_records.h"

class CTablePartsLink;
class CUIWindow;

// Everything the queued table actions start that is drawn elsewhere: the painters' animations,
// the panels and the table's chip pieces. The table view implements it by forwarding; tests
// record. A start that ends its action later reports the end through the rule itself. Sound,
// packets and the leave go through the rule's own links.
class CTableEffectStarts {
public:
    virtual ~CTableEffectStarts() = default;

    // Seats: a seat's timed card open (it ends the row), the percentage fade-in.
    virtual void StartCardOpen(int seat, int durationMs, int mode) = 0;
    virtual void StampPercentFadeIn(int seat) = 0;

    // Notices: the street marker at a point, the save-prompt animation.
    virtual void StartStreetMarker(int street, int x, int y) = 0;
    virtual void StartReplayPrompt() = 0;

    // Animations; each ends its row when its drawing is over.
    virtual void StartDealerMove(int oldSeat, int newSeat) = 0;
    virtual void StampMoneySummary() = 0;
    virtual void StartShortEffect() = 0;
    // 2 the main pot, 3 the side pots.
    virtual void StartPotEffect(int kind) = 0;
    // False when all six records of the kind are busy: nothing started.
    virtual bool AddSeatEffectA(int seat) = 0;
    virtual bool AddSeatEffectB(int seat) = 0;
    virtual void StartResultChain() = 0;
    // The result-money roller: the amount and the x of its eight digit places.
    virtual void SetRollerDigits(std::int64_t amount, const int xs[8]) = 0;
    virtual void ClearSeatEffects() = 0;
    virtual void ClearPotEffect() = 0;
    virtual void ClearResultEffects() = 0;
    // The six seats' pot membership marks of the pot effect.
    virtual void ClearPotMarks() = 0;
    // The showdown display: the result board and the seats' result texts and money drawn.
    virtual void SetShowdownDisplay(bool shown) = 0;

    // Board: the turn or river flip (step 3 or 4), the flop's delay.
    virtual void StartTimedStep(int step, int durationMs) = 0;
    virtual void StartBoardDelay(int delayMs) = 0;

    // Panels: the winners panel with the six seats' IDs and winner flags, shown for a time;
    // `onClose` runs once when it closes.
    virtual void ShowWinnerPanel(const std::string_view ids[6], const bool holdemWinner[6],
                                 int durationMs, std::function<void()> onClose) = 0;

    // The pot chip stack.
    virtual void PotStartFly(int steps, int targetX, int targetY) = 0;
    virtual void PotSetTarget(int split, int x, int y) = 0;
    virtual void PotSetAmount(std::int64_t amount) = 0;
    virtual void PotReset() = 0;
    // The chip throws: a throw from a server seat (it ends the running action), a seat's chips
    // finished.
    virtual void ThrowStart(int seat, int kind, std::int64_t amount, bool finishPrevious) = 0;
    virtual void ThrowFinishSeat(int seat, std::int64_t amount, bool noMoney) = 0;
    // The six bet-chip stacks start empty.
    virtual void ResetChipStacks() = 0;

    // ---- Tournament, match and merge ----
    // The ready panel (the rule's `m_ReadyPopUp`) in the merged table's mode; its animation
    // ends the row.
    virtual void StartMergedReadyPanel() = 0;
    // The chip board panel with the board; it hides itself after 5,000 ms.
    virtual void ShowChipBoard(const CChipBoardInfo& board) = 0;
    // The blind level notice with the ante, twice and four times it, for 5,000 ms.
    virtual void StartBlindNotice(std::int64_t ante) = 0;

    // Card sprites: the link they are built with, and the screen's drawable registry, which
    // owns an accepted sprite until it arrives (false: refused, the caller keeps it).
    virtual CTablePartsLink& PartsLink() = 0;
    virtual bool AddSprite(CUIWindow* sprite) = 0;
};
