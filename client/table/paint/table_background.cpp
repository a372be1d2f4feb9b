/*
 * Draws the table's fixed pictures and texts from the rule's state and the lobby's channel and
 * room data. Positions are either constants or come from the rule's position layout. Nothing is
 * remembered between frames, so each call draws what the state says at that moment. Pictures go to
 * the image manager and texts to the text layer, which may be null and is checked before use.
 */
#include "table/paint/table_background.h"

#include <cstdio>

#include "core/display/image_manager.h"
#include "core/display/text_layer.h"
#include "money_text/format_money.h"
#include "platform/draw_text.h"
#include "table/screen/sprite_number.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kChannelWithBadge = 5;
constexpr std::uint32_t kStakeColor = 0xFF9AADBB;
constexpr std::uint32_t kStakeOutline = 0xFF07273C;
constexpr std::uint32_t kTitleColor = 0xFF5693A8;
constexpr std::uint32_t kPlainShadow = 0xFF101010;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr int kDealerPoint = 6;

void DrawStakeLine(const char* text, int y) {
    // The box spans x 717 to 922 and the text is right-aligned, so the stake lines share their
    // right edge. The text layer is not checked here; the caller must have done that.
    gTextLayer->AddText(text, 717, y, 205, 14, kStakeColor, plat::DT_RIGHT, 12, false,
                        TEXT_STYLE_OUTLINE, kStakeOutline, false);
}

void DrawStake(std::int64_t stake, int y) {
    char money[MONEY_TEXT_SIZE];
    FormatMoneyComma(stake, money, false);
    // The two extra bytes hold the "$ " put before the money text.
    char text[MONEY_TEXT_SIZE + 2];
    std::snprintf(text, sizeof(text), "$ %s", money);
    DrawStakeLine(text, y);
}

}  // namespace

CTableBackground::CTableBackground(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

void CTableBackground::DrawBackground() {
    gImageManager->DrawTile(800, 0, 0, kTileOpaque);
    // At most one of these two pictures is drawn, and the tournament channel wins over the match
    // room.
    if (m_Links.lobby->IsTournamentChannel())
        gImageManager->DrawTile(150, 336, 27, kTileOpaque);
    else if (m_Rule.IsMatchGameRoom())
        gImageManager->DrawTile(1548, 338, 28, kTileOpaque);
    if (m_Links.lobby->GetChannelId() == kChannelWithBadge)
        gImageManager->DrawTile(999, 376, 172, kTileOpaque);
    if (m_Rule.m_bObserver) DrawObserverStakes();
    if (m_Rule.m_bChatHint && gTextLayer)
        gTextLayer->AddText("Press enter and chat.", 18, 746, 246, 12, kWhite, plat::DT_LEFT, 11,
                            false, TEXT_STYLE_SHADOW, kPlainShadow, false);
}

void CTableBackground::DrawObserverStakes() {
    gImageManager->DrawTile(729, 662, 462, kTileOpaque);
    // The panel picture stays even without a text layer. This return also protects the helpers
    // below, which use the layer unchecked.
    if (!gTextLayer) return;
    DrawStake(m_Links.lobby->GetRoomStake(3), 482);
    DrawStakeLine("leave after losing 50% of your entry chips", 498);
    DrawStake(m_Links.lobby->GetRoomStake(1), 514);
}

void CTableBackground::DrawSidePanelA() {
    const bool twelve = m_Rule.m_nBetButtonSet == kTwelveButtonSet;
    gImageManager->DrawTile(twelve ? 515 : 514, 650, 534, kTileOpaque);
}

void CTableBackground::DrawSidePanelB() {
    gImageManager->DrawTile(516, 650, 711, kTileOpaque);
}

void CTableBackground::DrawRoomTitle(bool dealerMoveRunning) {
    if (gTextLayer) {
        char title[256];
        // A longer title is cut to 255 bytes and still ends in a NUL.
        std::snprintf(title, sizeof(title), "%s / %d Room ", m_Links.lobby->GetChannelName(),
                      m_Links.lobby->GetRoomNumber());
        const LayoutPoint& at = m_Rule.GetPositionLayout().roomTitle;
        gTextLayer->AddText(title, at.x, at.y, 690, 25, kTitleColor, plat::DT_LEFT, 13, true,
                            TEXT_STYLE_SHADOW, kPlainShadow, false);
    }
    // The button does not depend on the text layer, so it is drawn even when the title is not.
    if (!dealerMoveRunning && m_Rule.m_PokerStatus != POKER_STATUS_DEALER_CHOICE)
        DrawDealerButton();
}

void CTableBackground::DrawDealerButton() {
    if (!m_Rule.IsSeatOccupied(m_Rule.m_DealerIndex)) return;
    const int pos = m_Rule.GetScreenPos(m_Rule.m_DealerIndex);
    // The position indexes the six seat layouts, so a seat without a place on screen draws no
    // button.
    if (pos < 0 || pos >= 6) return;
    const LayoutPoint& at = m_Rule.GetPositionLayout().seatLayout[pos].points[kDealerPoint];
    // Positions 1 to 3 use tile 0; positions 0, 4 and 5 use tile 1.
    const bool right = pos >= 1 && pos <= 3;
    gImageManager->DrawTileEx(right ? 0 : 1, at.x, at.y, kTileOpaque);
}

void CTableBackground::DrawRaisePanel(bool preFoldButtonShown) {
    if (preFoldButtonShown) gImageManager->DrawTile(167, 647, 701, kTileOpaque);
}

void CTableBackground::DrawMyBet() {
    // The player's index is checked before it is used on the play array, so nothing is drawn
    // without a valid seat.
    if (m_Rule.m_PokerStatus != POKER_STATUS_PLAYING || !m_Rule.IsValidSeat(m_Rule.m_MyIndex))
        return;
    const LayoutPoint& at = m_Rule.GetPositionLayout().myBet;
    DrawSpriteNumber(m_Rule.m_GameStatusHDM.play[m_Rule.m_MyIndex].putIn, at.x, at.y, 946, 0, true,
                     255);
}
