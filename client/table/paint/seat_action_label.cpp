#include "table/paint/seat_action_label.h"

#include "table/rule/seat_map.h"

namespace {

// Labels of the all-in check (2009) and the all-in call (2010): the all-in label with no side
// pot, with one side pot the pot the seat is in, else the plain label.
int AllInLabel(const CGameRuleHDM& rule, int seat, int allIn, int secondPot, int plain) {
    switch (rule.GetSidePotState()) {
        case 0:
            return allIn;
        case 1: {
            const int pot = rule.GetPotMembership(seat);
            return pot == 1 ? allIn : pot == 2 ? secondPot : plain;
        }
        default:
            return plain;
    }
}

// The blinds of the first street keep their own labels while the seat's bet is the blind.
int BlindLabel(const CGameRuleHDM& rule, int seat, std::int64_t bet) {
    const GameStatusHead& g = rule.m_GameStatusHDM;
    if (rule.m_nTableCardNum == 2) {
        if (seat == rule.m_SBIndex && bet == g.smallBlindMoney) return 233;
        if (seat == rule.m_BBIndex && bet == g.bigBlindMoney) return 234;
    }
    return 229;
}

}  // namespace

SeatActionLabel GetSeatActionLabel(const CGameRuleHDM& rule, int seat) {
    if (!IsSeatIndex(seat)) return {};
    const PlayStatusRecord& play = rule.m_GameStatusHDM.play[seat];
    const std::int64_t bet = play.putIn;
    SeatActionLabel label;
    switch (play.lastAction) {
        case 2001:
            label = {BlindLabel(rule, seat, bet), true, bet};
            break;
        case 2002:
        case 2003:
            label = {229, true, bet};
            break;
        case 2004:
            label = {230, true, rule.m_CallReached[seat]};
            break;
        case 2005:
            label.tile = 231;
            break;
        case 2006:
            label.tile = 232;
            break;
        case 2007:
            label = {222, true, bet};
            break;
        case 2009:
            label.tile = AllInLabel(rule, seat, 235, 125, 231);
            break;
        case 2010:
            label.tile = AllInLabel(rule, seat, 236, 126, 230);
            break;
        case 2011:
            label = {406, true, bet};
            break;
        default:
            break;
    }
    if (label.amount == 0) label.hasAmount = false;
    return label;
}
