/*
 * Maps effect ids to sound files through one table of consecutive id ranges, searched from the
 * start for each lookup. A compile-time check ties the table to kEffectCount, so a gap, an overlap
 * or a wrong total stops the build. The test for triple-slot ids does not read the table: it has
 * its own range and list, which must be kept in step by hand.
 */
#include "sound_names/sound_effects.h"

#include <algorithm>
#include <iterator>

namespace {

// Covers the ids from firstId up to, but not including, firstId + slots.
struct EffectGroup {
    int firstId;
    int slots;
    const char* file;
};

constexpr EffectGroup kGroups[] = {
    {0, 1, "P01_Connection.wav"},
    {1, 1, "P02_ClickWaiting.wav"},
    {2, 1, "P11_RoomIn.wav"},
    {3, 1, "P12_RoomOut.wav"},
    {4, 1, "P13_ButtonClick.wav"},
    {5, 1, "P14_Reservation.wav"},
    {6, 1, "P21_GameStart.wav"},
    {7, 1, "P22_CardDeal.wav"},
    {8, 1, "P23_CardOpen.wav"},
    {9, 1, "P31_TurnAlert.wav"},
    {10, 1, "P32_TimeOut.wav"},
    {11, 1, "P35_HiddenCardOpen.wav"},
    {12, 1, "P38_ResultOpen.wav"},
    {13, 1, "P41_Winner1.wav"},
    {14, 1, "P42_FourCardWinner1.wav"},
    {15, 1, "P43_JackpotSpin.wav"},
    {16, 1, "P44_JackpotPerson.wav"},
    {17, 1, "P45_AutoMaxTurnAlert.wav"},
    {18, 1, "P48_ChipMove.wav"},
    {19, 1, "Notice1.wav"},
    {20, 3, "GameRoom_MouseOver.wav"},
    {23, 3, "GameResultMoney.wav"},
    {26, 1, "GameResult_PopUp.wav"},
    {27, 1, "Chip_Winner.wav"},
    {28, 1, "Chip_Sum.wav"},
    {29, 3, "Chip_Bet_AllIn.wav"},
    {32, 3, "Chip_Bet_2.wav"},
    {35, 3, "Chip_Bet_1.wav"},
    {38, 1, "Chip_Ante.wav"},
    {39, 1, "Card_Open.wav"},
    {40, 1, "Card_Fold.wav"},
    {41, 3, "Card_Dealing.wav"},
    {44, 1, "Card_Community2.wav"},
    {45, 3, "Card_Community1.wav"},
    {48, 1, "Bet_Btn_Up_Down.wav"},
    {49, 1, "DealerAce.wav"},
    {50, 1, "SeperatePot.wav"},
    {51, 1, "TournamentEnd.wav"},
    {52, 1, "TournamentStart.wav"},
    {53, 3, "20_die_man.wav"},
    {56, 3, "21_check_man.wav"},
    {59, 3, "22_call_man.wav"},
    {62, 3, "23_one_man.wav"},
    {65, 3, "24_double_man.wav"},
    {68, 3, "25_half_man.wav"},
    {71, 3, "26_checkgood_man.wav"},
    {74, 3, "20_die_woman.wav"},
    {77, 3, "21_check_woman.wav"},
    {80, 3, "22_call_woman.wav"},
    {83, 3, "23_one_woman.wav"},
    {86, 3, "24_double_woman.wav"},
    {89, 3, "25_half_woman.wav"},
    {92, 3, "26_checkgood_woman.wav"},
    {95, 3, "50_Raise1_Man.wav"},
    {98, 3, "51_Raise2_Man.wav"},
    {101, 3, "52_Raise3_Man.wav"},
    {104, 3, "53_Raise1_Woman.wav"},
    {107, 3, "54_Raise2_Woman.wav"},
    {110, 3, "55_Raise3_Woman.wav"},
    {113, 1, "56_Allin_Man.wav"},
    {114, 1, "57_Allin_Woman.wav"},
    {115, 3, "58_Man_Bet.wav"},
    {118, 3, "58_Woman_Bet.wav"},
    {121, 1, "100_SuccessStamp.wav"},
    {122, 1, "SE110_MatchGameStart.wav"},
};

// Walks the groups in order, requiring each to start where the previous one ended: {20, 3} must be
// followed by 23. The last group, {122, 1}, brings the total to 123. Inserting a group therefore
// means renumbering all later ones and changing kEffectCount.
constexpr bool GroupsCoverEveryId() {
    int next = 0;
    for (const EffectGroup& group : kGroups) {
        if (group.firstId != next) {
            return false;
        }
        next += group.slots;
    }
    return next == kEffectCount;
}
static_assert(GroupsCoverEveryId());

// First ids of the groups of three outside 53 to 110. The static_assert does not look at this
// list, so a new group of three needs an entry here as well.
constexpr int kOtherTripleIds[] = {20, 23, 29, 32, 35, 41, 45, 115, 118};

}  // namespace

// Id 30 falls in {29, 3} and gives "Chip_Bet_AllIn.wav"; -1 and 123 match no group. The result
// points to a string literal, so the caller must not free it.
const char* EffectFileName(int id) {
    for (const EffectGroup& group : kGroups) {
        if (id >= group.firstId && id < group.firstId + group.slots) {
            return group.file;
        }
    }
    return nullptr;
}

bool IsTripleSlotEffect(int id) {
    // Inside the range every id counts, so 54 is true, while 21, the second slot of the group at
    // 20, is false. The range stops at 110 because that group's slots end at 112.
    return (id >= 53 && id <= 110) ||
           std::find(std::begin(kOtherTripleIds), std::end(kOtherTripleIds), id) !=
               std::end(kOtherTripleIds);
}
