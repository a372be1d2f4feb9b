/*
 * Draws the outcome of a hand from the rule's winners, best five cards, hand names and result
 * money, keeping no state of its own. Each frame the status, the showdown flag and the info panel
 * decide whether to draw at all. The board waits for its own flag, while the money appears without
 * it. The board takes one of three forms: a tie, a win with everyone else folded, or a win by
 * cards.
 */
#include "table/paint/showdown_cards.h"

#include "core/display/image_manager.h"
#include "money_text/format_money.h"
#include "table/paint/seat_points.h"
#include "table/paint/seat_text.h"
#include "table/rule/seat_map.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr SeatTextBox kTitleBox{372, 181, 286, 22};
constexpr SeatTextBox kHandNameBox{372, 370, 286, 22};
constexpr std::uint32_t kHandNameColor = 0xFFEAC000;
constexpr int kCardBack = 54;
constexpr int kCardsY = 244;
constexpr int kEdgeShadow = 3;
constexpr int kFoldedWinTile = 24;

std::string_view HandName(const CGameRuleHDM& rule, int seat) {
    return BoundedText(rule.m_PokerString[seat]);
}

// The best five of a seat, with the edge shadow left of every card after the first when
// `shadows` is set.
void DrawBestFive(const CGameRuleHDM& rule, int seat, bool shadows) {
    for (int j = 0; j < 5; ++j) {
        const int card = rule.m_Best5[seat][j];
        // A value outside 1 to 53 draws nothing but keeps its slot, so the other cards don't
        // shift.
        if (card < 1 || card > 53) continue;
        // The five cards start at x 404, 439, 474, 509 and 544.
        const int x = 404 + 35 * j;
        gImageManager->DrawTile(card, x, kCardsY, kTileOpaque);
        if (shadows && j > 0) gImageManager->DrawTileEx(kEdgeShadow, x - 9, kCardsY, kTileOpaque);
    }
}

}  // namespace

CShowdownCards::CShowdownCards(CGameRuleHDM& rule, const TableLinks&) : m_Rule(rule) {}

void CShowdownCards::DrawShowdownCards(bool resultBoardShown, bool gameInfoPanelShown) {
    const int status = m_Rule.m_PokerStatus;
    if ((status != POKER_STATUS_WAITING && status != POKER_STATUS_RESULT) ||
        !m_Rule.m_bShowdownDisplay || gameInfoPanelShown) {
        return;
    }
    if (resultBoardShown) DrawResultBoard();
    DrawResultMoney();
}

void CShowdownCards::DrawResultBoard() {
    int winners[6];
    int count = 0;
    for (int seat : m_Rule.m_Winners)
        if (IsSeatIndex(seat)) winners[count++] = seat;
    // No winner, no board: nothing names a seat.
    if (count == 0) return;
    const int first = winners[0];
    // On a tie the first winner's cards and hand name stand for all the tied seats.
    if (count >= 2) {
        AddSeatText("Draw", kTitleBox, kSeatTextWhite, plat::DT_CENTER, 12, true);
        DrawBestFive(m_Rule, first, false);
        AddSeatText(HandName(m_Rule, first), kHandNameBox, kHandNameColor, plat::DT_CENTER, 12,
                    false);
        return;
    }
    AddSeatText(m_Rule.m_GameStatusHDM.SeatId(first), kTitleBox, kSeatTextWhite, plat::DT_CENTER,
                12, true);
    if (m_Rule.GetPlayingCount() == 1) {
        // Won when everyone else folded: the cards stay hidden.
        for (int j = 0; j < 5; ++j)
            gImageManager->DrawTile(kCardBack, 401 + 36 * j, kCardsY, kTileOpaque);
        gImageManager->DrawTileEx(kFoldedWinTile, 401, kCardsY, kTileOpaque);
        return;
    }
    DrawBestFive(m_Rule, first, true);
    AddSeatText(HandName(m_Rule, first), kHandNameBox, kHandNameColor, plat::DT_CENTER, 12, false);
}

void CShowdownCards::DrawResultMoney() {
    for (int seat = 0; seat < 6; ++seat) {
        const bool folded = m_Rule.m_GameStatusHDM.play[seat].betStatus == table_codes::kSeatFolded;
        int pos = 0;
        // A folded seat still gets its money line; any other seat must be playing. Both need a
        // screen position, because pos indexes the layout.
        if ((!folded && !m_Rule.IsPlayingSeat(seat)) || !SeatScreenPos(m_Rule, seat, pos)) continue;
        const CSeatLayout& layout = m_Rule.GetPositionLayout().seatLayout[pos];
        const LayoutPoint money = layout.points[seat_point::kMoney];
        const LayoutPoint name = layout.points[seat_point::kHandName];
        char text[MONEY_TEXT_SIZE];
        FormatMoneyComma(m_Rule.m_Result[seat].resultMoney, text, true);
        const bool right = IsRightSidePos(pos);
        // On the right side the text runs rightwards from the name point. On the other side it is
        // right-aligned and ends 4 pixels before the money point, since -98 + 94 = -4.
        const SeatTextBox box = right ? SeatTextBox{name.x - 2, name.y, 94, 12}
                                      : SeatTextBox{money.x - 98, name.y + 2, 94, 12};
        AddSeatText(text, box, kSeatTextWhite, right ? plat::DT_LEFT : plat::DT_RIGHT, 12, true,
                    TEXT_STYLE_OUTLINE, 0xFF000000);
    }
}
