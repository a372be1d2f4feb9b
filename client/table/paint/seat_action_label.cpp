#include "table/paint/seat_action_label.h"

int SidePotState(const CGameRuleHDM&) {
    return 0;
}
int PotMembership(const CGameRuleHDM&, int) {
    return 0;
}
SeatActionLabel GetSeatActionLabel(const CGameRuleHDM&, int) {
    return {};
}
