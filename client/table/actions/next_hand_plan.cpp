/*
 * Picks the next sequence, looking at shortage and winner only when the room is exactly full.
 */
#include "table/actions/next_hand_plan.h"

int PlanNextHand(const NextHandInput& in) {
    if (in.players > in.maxPlayers) return 0;
    if (in.players < in.maxPlayers) return in.countdownArmed ? 0 : 3;
    if (in.broke == 0 && !in.holdemWinner) return in.chipBoard || in.lowMoney ? 2 : 1;
    if (in.broke == 2 && !in.holdemWinner) return 4;
    return 3;
}
