/*
 * Draws the occupied seats one by one, each from the screen position the rule gives it. DrawSeat
 * finds that position once and hands it to the helpers, which read their points from the layout
 * without checking it again. The frame goes down first, so the texts, level mark and money lie on
 * top of it. The two hand names need different poker states, playing and result, so a seat shows
 * at most one of them.
 */
#include "table/paint/seat_frames.h"

#include "core/display/image_manager.h"
#include "table/paint/seat_points.h"
#include "table/paint/seat_text.h"
#include "table/screen/sprite_number.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr std::uint32_t kNameColor = 0xFF09ACE3;
constexpr std::uint32_t kHandNameColor = 0xFF96E607;
constexpr int kAllInTileLeft = 4;
constexpr int kAllInTileRight = 5;

// The position indexes the layout directly, so callers must pass one that SeatScreenPos has
// accepted.
LayoutPoint Point(const CGameRuleHDM& rule, int pos, int k) {
    return rule.GetPositionLayout().seatLayout[pos].points[k];
}

// A board slot holding 0 has no card yet; one such slot makes the board incomplete.
bool BoardComplete(const CGameRuleHDM& rule) {
    for (int card : rule.m_GameStatusHDM.board)
        if (card == 0) return false;
    return true;
}

}  // namespace

CSeatFrames::CSeatFrames(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_TimeBar(rule, links) {}

void CSeatFrames::DrawSeats() {
    for (int seat = 0; seat < 6; ++seat) {
        if (m_Rule.m_GameStatusHDM.SeatId(seat).empty()) continue;
        // The observer's granted seat waits for the status that seats the player.
        if (m_Rule.m_bObserver && seat == m_Rule.m_ObserverRequest) continue;
        DrawSeat(seat);
    }
}

// Does not test whether the seat is occupied or held back for an observer; DrawSeats does that
// before the call.
void CSeatFrames::DrawSeat(int seat) {
    int pos = 0;
    if (!SeatScreenPos(m_Rule, seat, pos)) return;
    using namespace seat_point;
    const LayoutPoint frame = Point(m_Rule, pos, kFrame);
    gImageManager->DrawTile(kFrameTile, frame.x, frame.y, kTileOpaque);
    const LayoutPoint name = Point(m_Rule, pos, kName);
    AddSeatText(m_Rule.m_GameStatusHDM.SeatId(seat), {name.x, name.y, 82, 18}, kNameColor,
                plat::DT_LEFT, 12, true);
    // The grade byte is read as signed, so 0xFF becomes -1 and draws no mark. Level 1 draws tile
    // 330.
    const int level =
        static_cast<std::int8_t>(m_Rule.m_GameStatusHDM.users[seat][GameUserInfoLayout::kGrade]);
    if (level >= 1) {
        const LayoutPoint mark = Point(m_Rule, pos, kLevel);
        gImageManager->DrawTile(kFirstLevelTile + level, mark.x, mark.y, kTileOpaque);
    }
    DrawOwnHandName(seat, pos);
    DrawResultHandName(seat, pos);
    DrawMoney(seat, pos);
    if (ShowsTimeBar(seat)) m_TimeBar.DrawTimeBar(pos);
}

void CSeatFrames::DrawOwnHandName(int seat, int pos) {
    const CGameRuleHDM& r = m_Rule;
    // Only the player's own seat in a running hand gets this name, and not before the table card
    // number reaches 3.
    if (seat != r.m_MyIndex || r.m_bObserver || !r.IsPlayingSeat(seat) || r.m_nTableCardNum < 3 ||
        r.m_PokerStatus != POKER_STATUS_PLAYING) {
        return;
    }
    const LayoutPoint at = Point(r, pos, seat_point::kHandName);
    AddSeatText(BoundedText(r.m_MyHandName), {at.x, at.y, 82, 13}, kHandNameColor, plat::DT_RIGHT,
                12, true);
}

void CSeatFrames::DrawResultHandName(int seat, int pos) {
    const CGameRuleHDM& r = m_Rule;
    // Between the result packet and the result action, for a showdown on a full board.
    if (r.m_PokerStatus != POKER_STATUS_RESULT || r.m_bShowdownDisplay || !r.IsPlayingSeat(seat) ||
        r.GetPlayingCount() < 2 || !BoardComplete(r)) {
        return;
    }
    // The player's own name needs no opened cards; another seat's name stays hidden until its
    // cards are open.
    const bool mine = seat == r.m_MyIndex && !r.m_bObserver;
    if (!mine && !r.m_bCardOpened[seat]) return;
    const LayoutPoint name = Point(r, pos, seat_point::kHandName);
    // On the right side the text starts at the name point and runs right. On the left it is
    // right-aligned in a box 94 wide that ends at the money point.
    if (IsRightSidePos(pos)) {
        AddSeatText(BoundedText(r.m_PokerString[seat]), {name.x, name.y, 94, 15}, kHandNameColor,
                    plat::DT_LEFT, 12, true);
        return;
    }
    const LayoutPoint money = Point(r, pos, seat_point::kMoney);
    AddSeatText(BoundedText(r.m_PokerString[seat]), {money.x - 94, name.y + 2, 94, 12},
                kHandNameColor, plat::DT_RIGHT, 12, true);
}

void CSeatFrames::DrawMoney(int seat, int pos) {
    const LayoutPoint at = Point(m_Rule, pos, seat_point::kMoney);
    const bool right = IsRightSidePos(pos);
    // The all-in tile takes the place of the amount, so the money is not drawn under it.
    if (m_Rule.m_bAllinMark[seat]) {
        if (right)
            gImageManager->DrawTileEx(kAllInTileRight, at.x - 8, at.y - 3, kTileOpaque);
        else
            gImageManager->DrawTileEx(kAllInTileLeft, at.x - 119, at.y - 3, kTileOpaque);
        return;
    }
    const std::int64_t money = m_Rule.m_GameStatusHDM.seatMoney[seat];
    if (seat == m_Rule.m_MyIndex && !m_Rule.m_bObserver) {
        // Under half of what the player brought to the table the money turns to the low font.
        const std::int64_t entry = m_Rule.m_MyTableMoneyAtEntry;
        // Half is rounded up without adding to entry first, which could overflow. With an entry of
        // 1001 the limit is 501, so 500 is low and 501 is not; with 1000, exactly 500 is not low.
        const bool low = money < entry / 2 + entry % 2;
        DrawSpriteNumber(money, at.x, at.y, low ? kLowMoneyFont : kMoneyFont, 1, true, 255);
        return;
    }
    // Other seats turn to the low font only at zero, because the entry money used above is the
    // player's own.
    DrawSpriteNumber(money, at.x, at.y, money == 0 ? kLowMoneyFont : kMoneyFont, 1, !right, 255);
}

// While the table card number is 2 or less, the bar also needs a bet number above 2; from 3 on,
// being the current bettor with the rule's time bar shown is enough.
bool CSeatFrames::ShowsTimeBar(int seat) const {
    return seat == m_Rule.m_CurBetIndex && m_Rule.IsTimeBarShown() &&
           (m_Rule.m_nBetNumber > 2 || m_Rule.m_nTableCardNum > 2);
}
