// Entering a tournament table shows the game-info panel's event page, filled from the
// channel's tournament block.
#include <cstring>

#include "desk/desk_fixture.h"
#include "table/panels/game_info_popup.h"

namespace {

// Enters a tournament table with a filled channel block and reads the event page back from the
// panel. The block is set before Enter, which brings the panel up. Texts and amounts alternate on
// the page: the result text heads the entrance amount and the message text the entry fee, with
// amounts written like "$ 50,000".
class EventInfo : public DeskFixture {
protected:
    const CGameInfoPopUp& Panel() const {
        return *dynamic_cast<const CGameInfoPopUp*>(desk.FindControl(desk_id::kGameInfoPanel));
    }
};

TEST_F(EventInfo, ATournamentTableShowsTheEventPageOfTheBlock) {
    lobby.tournament = true;
    CTournamentBlock& block = lobby.tournamentBlock;
    std::strcpy(block.m_szResultText, "Winter Cup");
    std::strcpy(block.m_szMessageText, "Entry fee");
    block.m_EntranceAmount = 50000;
    block.m_EntryFee = 1200;
    Enter({{0, 10, "me", 10000}, {3, 13, "c", 8000}}, 10);
    EXPECT_TRUE(Shown(desk_id::kGameInfoPanel));
    EXPECT_EQ(Panel().GetMode(), CGameInfoPopUp::kModeEvent);
    EXPECT_STREQ(Panel().GetText(0), "Winter Cup");
    EXPECT_STREQ(Panel().GetText(1), "$ 50,000");
    EXPECT_STREQ(Panel().GetText(2), "Entry fee");
    EXPECT_STREQ(Panel().GetText(3), "$ 1,200");
}

}  // namespace
