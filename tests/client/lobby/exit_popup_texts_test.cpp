// The exit and result pop-up's texts: the record line with its percentage, the money change
// and whether a confirm tells the server.
#include "lobby/popups/exit_popup_texts.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ExitPopUpTexts, RecordLine) {
    const struct {
        std::int32_t wins;
        std::int32_t losses;
        const char* line;
    } cases[] = {
        {3, 1, "3 won 1 lose (75%)"},
        {0, 0, "0 won 0 lose (0%)"},
        {1, 2, "1 won 2 lose (33%)"},
        // wins x 100 would overflow 32 bits.
        {INT32_MAX, 0, "2147483647 won 0 lose (100%)"},
        {INT32_MAX, 1, "2147483647 won 1 lose (99%)"},
        {INT32_MAX, INT32_MAX, "2147483647 won 2147483647 lose (50%)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExitRecordText(c.wins, c.losses), c.line) << c.wins << "/" << c.losses;
    }
}

TEST(ExitPopUpTexts, MoneyAndItsChange) {
    EXPECT_EQ(ExitMoneyChangeText(1500), "(+1,500)");
    EXPECT_EQ(ExitMoneyChangeText(-1500), "(-1,500)");
    EXPECT_EQ(ExitDollarText(1234567), "$1,234,567");
}

TEST(ExitPopUpTexts, ConfirmNotifiesAfterReasonsTwoAndThreeOutsideTournamentStateFive) {
    for (int reason : {0, 1, 2, 3, 4, 5}) {
        for (int state : {0, 1, 5}) {
            const bool expected = (reason == 2 || reason == 3) && state != 5;
            EXPECT_EQ(ExitConfirmNotifies(reason, state), expected) << reason << " " << state;
        }
    }
}

}  // namespace
