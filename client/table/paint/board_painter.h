#pragma once
#include <cstdint>

#include "table/rule/game_rule_hdm.h"

// The five board cards with the flop, turn and river flips. The board's state lives in the
// rule; the painter starts the flips for their queued rows and ends those rows when a flip
// is over.
class CBoardPainter {
public:
    CBoardPainter(CGameRuleHDM& rule, const TableLinks& links);

    // The turn (step 3) or river (step 4) card flips over durationMs.
    void StartTimedStep(int step, int durationMs);
    // The flop's three cards flip together over delayMs.
    void StartBoardDelay(int delayMs);

    void DrawBoardCards();
    // True while the flop flip still runs after this frame.
    bool DrawFlopFlip();

    // Pixels between neighbouring cards of a board of count places: the board spans 145
    // pixels from its first card to its last.
    static int BoardSpacing(int count);

private:
    std::uint32_t Now() const { return m_Links.service->FrameTime(); }
    // The turn or river flip ends once its time is over, card or no card.
    void EndCardFlipWhenOver();
    // The flipping card of place x; the x it was drawn at.
    int DrawCardFlip(int card, int x, int y);

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
};
