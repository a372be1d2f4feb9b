/*
 * Draws the board cards from the rule's state and runs two timed flips over them, one for the flop
 * and one for a single later card. A start writes a record into the rule, and each draw computes
 * the positions from the time elapsed since then. When the time is over, the draw clears the
 * record, marks the cards shown and reports the action's end. While the flop flip runs it draws
 * the board itself and the normal drawing is skipped.
 */
#include "table/paint/board_painter.h"

#include <algorithm>

#include "core/display/image_manager.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kCardBack = table_codes::kFaceDownCard;
constexpr int kLastDrawnCard = 53;
constexpr int kEdgeShadow = 3;
constexpr int kEdgeShadowOffset = 9;
constexpr int kBoardSpan = 145;
constexpr int kFlopSpacing = 72;
constexpr int kFlipLift = 20;
constexpr int kFlipEffect = 39;
// The flop's cards gather 3 pixels apart while they turn over.
constexpr int kGatherStep = 3;

bool IsDrawnCard(int card) {
    return card >= 1 && card <= kLastDrawnCard;
}

// x moved from `from` to `to` by the part num / den (0 to 1) of the way.
int Between(int from, int to, std::int64_t num, std::int64_t den) {
    return from + static_cast<int>((to - from) * std::clamp<std::int64_t>(num, 0, den) / den);
}

int FadeAlpha(std::int64_t num, std::int64_t den) {
    return static_cast<int>(255 * std::clamp<std::int64_t>(num, 0, den) / den);
}

void Tile(int id, int x, int y, std::uint32_t color = kTileOpaque) {
    if (gImageManager) gImageManager->DrawTile(id, x, y, color);
}

void EdgeShadow(int place, int x, int y) {
    // Place 0 has no card to its left, so it gets no shadow.
    if (place > 0 && gImageManager) {
        gImageManager->DrawTileEx(kEdgeShadow, x - kEdgeShadowOffset, y, kTileOpaque);
    }
}

}  // namespace

CBoardPainter::CBoardPainter(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

// Three places give 72, four 48 and five 36; integer division leaves the last of five cards at
// 144, a pixel short of the span.
int CBoardPainter::BoardSpacing(int count) {
    // Before the board has two places its first card stands where the flop's would.
    return count >= 2 ? kBoardSpan / (count - 1) : kFlopSpacing;
}

void CBoardPainter::StartTimedStep(int step, int durationMs) {
    // A duration of at least 1 keeps the divisors of the flip phases above zero.
    m_Rule.m_CardFlip = {true, Now(), step, std::max(durationMs, 1), false};
}

void CBoardPainter::StartBoardDelay(int delayMs) {
    m_Rule.m_FlopFlip = {true, Now(), std::max(delayMs, 1)};
}

bool CBoardPainter::DrawFlopFlip() {
    CGameRuleHDM::FlopFlip& flip = m_Rule.m_FlopFlip;
    if (!flip.active) return false;
    const std::uint32_t t = Now() - flip.start;
    const auto d = static_cast<std::uint32_t>(flip.duration);
    if (t > d) {
        // The record is cleared before the rule is told, so a flip started from within that call
        // would not be wiped.
        flip = {};
        for (int i = 0; i < 3; ++i) m_Rule.m_bCardShown[i] = true;
        m_Rule.OnActionEnd();
        m_Rule.m_LastCardOpenTime = m_Links.service->SystemTime();
        // False lets DrawBoardCards draw the opened cards in this same frame, leaving no gap.
        return false;
    }
    const LayoutPoint board = m_Rule.GetPositionLayout().boardCard;
    const int s = BoardSpacing(m_Rule.m_nBoardState);
    // Tenths of the duration: the cards gather until 0.4 d, wait until 0.7 d, then open.
    const std::int64_t tt = 10 * static_cast<std::int64_t>(t);
    const std::int64_t dd = flip.duration;
    for (int i = 0; i < table_wire::kBoardCards; ++i) {
        const int card = m_Rule.m_GameStatusHDM.board[i];
        if (!IsDrawnCard(card)) continue;
        // With d = 1000, spacing 72 and card 2, t = 200 is halfway from offset 144 to 6, so x is
        // board.x + 75; t = 850 is halfway back, at alpha 127.
        const int spread = board.x + i * s;
        const int gathered = board.x + kGatherStep * i;
        int x = gathered;
        if (tt <= 4 * dd) {
            x = Between(spread, gathered, tt, 4 * dd);
            Tile(kCardBack, x, board.y);
        } else if (tt <= 7 * dd) {
            Tile(kCardBack, x, board.y);
        } else {
            x = Between(gathered, spread, tt - 7 * dd, 3 * dd);
            Tile(card, x, board.y, TileAlpha(FadeAlpha(tt - 7 * dd, 3 * dd)));
        }
        EdgeShadow(i, x, board.y);
    }
    return true;
}

void CBoardPainter::EndCardFlipWhenOver() {
    CGameRuleHDM::CardFlip& flip = m_Rule.m_CardFlip;
    if (!flip.active || Now() - flip.start <= static_cast<std::uint32_t>(flip.duration)) return;
    // The place is copied out first because flip refers to the record being reset.
    const int place = flip.place;
    flip = {};
    if (place >= 0 && place < table_wire::kBoardCards) m_Rule.m_bCardShown[place] = true;
    m_Rule.m_LastCardOpenTime = m_Links.service->SystemTime();
    m_Rule.OnActionEnd();
}

int CBoardPainter::DrawCardFlip(int card, int x, int y) {
    CGameRuleHDM::CardFlip& flip = m_Rule.m_CardFlip;
    // Tenths of the duration: the back lifts until 0.4 d, waits until 0.5 d, then the face
    // fades in on the way back.
    const std::int64_t tt = 10 * static_cast<std::int64_t>(Now() - flip.start);
    const std::int64_t dd = flip.duration;
    if (tt <= 4 * dd) {
        // With d = 1000, t = 200 draws the back 10 pixels left of x, and t = 750 draws the face
        // there at alpha 127.
        const int drawn = Between(x, x - kFlipLift, tt, 4 * dd);
        Tile(kCardBack, drawn, y);
        return drawn;
    }
    if (tt <= 5 * dd) {
        Tile(kCardBack, x - kFlipLift, y);
        return x - kFlipLift;
    }
    // The sound comes with the first frame that shows the face; the flag lives in the record, so a
    // new flip plays it again.
    if (!flip.soundPlayed) {
        flip.soundPlayed = true;
        m_Links.sound->PlayEffect(kFlipEffect);
    }
    const int drawn = Between(x - kFlipLift, x, tt - 5 * dd, 5 * dd);
    Tile(card, drawn, y, TileAlpha(FadeAlpha(tt - 5 * dd, 5 * dd)));
    return drawn;
}

void CBoardPainter::DrawBoardCards() {
    if (m_Rule.m_FlopFlip.active && DrawFlopFlip()) return;
    EndCardFlipWhenOver();
    const LayoutPoint board = m_Rule.GetPositionLayout().boardCard;
    const int s = BoardSpacing(m_Rule.m_nBoardState);
    const CGameRuleHDM::CardFlip& flip = m_Rule.m_CardFlip;
    for (int i = 0; i < table_wire::kBoardCards; ++i) {
        const int card = m_Rule.m_GameStatusHDM.board[i];
        if (!IsDrawnCard(card)) continue;
        int x = board.x + i * s;
        if (m_Rule.m_bCardShown[i]) {
            Tile(card, x, board.y);
        } else if (flip.active && flip.place == i) {
            // The drawn x comes back so that the edge shadow moves with the card.
            x = DrawCardFlip(card, x, board.y);
        } else {
            Tile(kCardBack, x, board.y);
        }
        EdgeShadow(i, x, board.y);
    }
}
