/*
 * Draws the two hole cards of the six seats and carries a timed open from start to end.
 * StartCardOpen just marks the seat and stores one start and one duration in the rule; the motion
 * is worked out anew at each draw from the time elapsed since. DrawHoleCards ends opens that have
 * run out, then shows a hand as folded, moving, face up or face down, in that order of choice.
 * Since the action of a started open ends from the drawing, DrawHoleCards has to keep being called
 * for the action to finish.
 */
#include "table/paint/hole_cards.h"

#include <cstdio>

#include "core/display/image_manager.h"
#include "table/paint/seat_points.h"
#include "table/rule/seat_map.h"
#include "table/screen/tile_draw.h"

namespace {

// A card's value is also its tile number, so 0 and negative values draw nothing while 54, the
// back, passes as a card.
bool IsCardTile(int card) {
    return card >= 1 && card <= CHoleCards::kCardBack;
}

void DrawCard(int card, int x, int y, std::uint32_t color = kTileOpaque) {
    if (IsCardTile(card)) gImageManager->DrawTile(card, x, y, color);
}

// a + (b - a) * part / whole, truncated.
int Between(int a, int b, std::int64_t part, std::int64_t whole) {
    // A 64-bit `part` keeps the product from overflowing, and a `whole` of 0 gives b instead of a
    // division by zero. Between(100, 120, 30, 200) is 100 + 600 / 200 = 103.
    return whole > 0 ? a + static_cast<int>((b - a) * part / whole) : b;
}

}  // namespace

CHoleCards::CHoleCards(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

void CHoleCards::StartCardOpen(int seat, int durationMs, int /*mode*/) {
    if (!IsSeatIndex(seat)) {
        // No seat's drawing would ever end it.
        m_Links.service->Trace("card open of a seat outside the table ended at once");
        m_Rule.OnActionEnd();
        return;
    }
    // m_bCardOpened is left as it is, and DrawOpeningCard picks its motion by it. Start and
    // duration are shared by all seats, so a second open puts one still running on the new clock.
    m_Rule.m_bCardOpening[seat] = true;
    m_Rule.m_CardOpenStart = m_Links.service->FrameTime();
    m_Rule.m_CardOpenDuration = durationMs;
}

bool CHoleCards::IsCardOpenRunning() const {
    for (bool opening : m_Rule.m_bCardOpening)
        if (opening) return true;
    return false;
}

int CHoleCards::OpenElapsed() const {
    // The unsigned difference stays right when the clock wraps. It means nothing while the start
    // is -1, so callers first make sure that an open runs.
    return static_cast<int>(m_Links.service->FrameTime() -
                            static_cast<std::uint32_t>(m_Rule.m_CardOpenStart));
}

void CHoleCards::FinishOpens() {
    // The comparison is strict: an open of 500 ms still draws its final position at 500 and ends
    // from 501 on.
    if (!IsCardOpenRunning() || OpenElapsed() <= m_Rule.m_CardOpenDuration) return;
    for (int seat = 0; seat < 6; ++seat)
        if (m_Rule.m_bCardOpening[seat]) EndCardOpen(seat);
    m_Rule.m_CardOpenStart = -1;
}

void CHoleCards::EndCardOpen(int seat) {
    // Both flags change before OnActionEnd, so whatever the rule does there already finds the hand
    // open. Two seats opening together end two actions.
    m_Rule.m_bCardOpening[seat] = false;
    m_Rule.m_bCardOpened[seat] = true;
    m_Rule.OnActionEnd();
    char line[128];
    std::snprintf(line, sizeof(line), "[%s] ACTION_CODE_OPEN_CARD OnActionEnd()",
                  m_Links.service->OwnUserId());
    m_Links.service->Trace(line);
    m_Links.recorder->StampActionClock();
}

void CHoleCards::DrawHoleCards(int panelAlpha) {
    FinishOpens();
    for (int seat = 0; seat < 6; ++seat) DrawSeatCards(seat, panelAlpha);
}

void CHoleCards::DrawSeatCards(int seat, int panelAlpha) {
    LayoutPoint origin;
    if (!SeatOrigin(m_Rule, seat, origin)) return;
    const PlayStatusRecord& play = m_Rule.m_GameStatusHDM.play[seat];
    const bool folded = play.betStatus == table_codes::kSeatFolded;
    // The dealer-choice draw shows each drawing seat's first card only.
    const bool choosing =
        m_Rule.m_PokerStatus == POKER_STATUS_DEALER_CHOICE && m_Rule.m_bChooseDealerActive[seat];
    // Folded seats and seats drawing for dealer pass even when IsPlayingSeat says no.
    if (!choosing && !folded && !m_Rule.IsPlayingSeat(seat)) return;
    const int count = choosing ? 1 : 2;
    for (int k = 0; k < count; ++k) {
        const int x = origin.x + kCardStep * k;
        const int y = origin.y;
        const int card = play.cards[k];
        if (!IsCardTile(card)) continue;
        // Tested before the opening flag, so a folded hand does not take part in the motion.
        if (folded) {
            DrawFoldedCard(seat, card, x, y, panelAlpha);
            continue;
        }
        int drawnX = x;
        if (m_Rule.m_bCardOpening[seat]) {
            drawnX = DrawOpeningCard(k, card, origin.x, x, y, m_Rule.m_bCardOpened[seat]);
        } else {
            DrawCard(m_Rule.m_bCardOpened[seat] ? card : kCardBack, x, y);
        }
        // The shadow uses the x the second card was really drawn at, so it moves along with it.
        if (k == 1) gImageManager->DrawTileEx(kEdgeShadow, drawnX - 9, y, kTileOpaque);
    }
}

void CHoleCards::DrawFoldedCard(int seat, int card, int x, int y, int panelAlpha) {
    const bool mine = seat == m_Rule.m_MyIndex && !m_Rule.m_bObserver;
    // The panel alpha rests at 128, which shows the back; one step up, to 153, brings out the
    // face.
    if (mine && panelAlpha > kOwnCardsVisibleAlpha)
        DrawCard(card, x, y, TileAlpha(panelAlpha));
    else
        DrawCard(kCardBack, x, y);
    gImageManager->DrawTile(kFoldShade, x, y + 1, TileAlpha(kFoldShadeAlpha));
}

int CHoleCards::DrawOpeningCard(int k, int card, int originX, int x, int y, bool opened) {
    const std::int64_t t = OpenElapsed();
    const std::int64_t d = m_Rule.m_CardOpenDuration;
    // An open without duration still reaches this point in the millisecond it starts, and the
    // fractions below would have nothing to divide.
    if (d <= 0) {
        DrawCard(card, x, y);
        return x;
    }
    if (opened) {
        // An open hand's second card slides aside and back.
        int cx = x;
        // Two thirds of the time go to the 20 pixels out, one third to the way back. With d = 900,
        // t = 300 gives x + 10 going out and t = 750 gives x + 10 coming back.
        if (k == 1)
            cx = 3 * t < 2 * d ? Between(x, x + 20, 3 * t, 2 * d)
                               : Between(x + 20, x, 3 * t - 2 * d, d);
        DrawCard(card, cx, y);
        return cx;
    }
    // The back lifts to the side, waits, and turns into the face on its way back.
    const int aside = originX + 3 * k - 13;
    // The cards gather at originX - 13 and originX - 10. With d = 1000 they slide until 400, wait
    // until 500 and are back at 1000.
    if (5 * t < 2 * d) {
        const int cx = Between(x, aside, 5 * t, 2 * d);
        DrawCard(kCardBack, cx, y);
        return cx;
    }
    if (2 * t < d) {
        DrawCard(kCardBack, aside, y);
        return aside;
    }
    // The half is rounded up so that t = d lands exactly on x at alpha 255: d = 1001 gives half
    // 501 and into 501. It is at least 1, so the divisions hold.
    const std::int64_t half = d - d / 2;
    const std::int64_t into = t - d / 2;
    const int cx = Between(aside, x, into, half);
    DrawCard(card, cx, y, TileAlpha(static_cast<int>(into * 255 / half)));
    return cx;
}
