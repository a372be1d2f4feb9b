// The chip board: taken only at a tournament table whose dealer exists, with an ante that
// fits the room's; the rows after the hand raise the blinds and show the board.
#include <cstring>

#include "tournament_fixture.h"

namespace {

struct BoardCase {
    const char* what;
    bool tournament;
    bool dealerChosen;
    std::int64_t ante;
    bool taken;
};

TEST_F(TournamentTable, ABoardIsTakenOnlyAtATournamentTableWithADealerAndASoundAnte) {
    const BoardCase cases[] = {
        {"outside a tournament", false, true, 500, false},
        {"before a dealer exists", true, false, 500, false},
        {"a negative ante", true, true, -500, false},
        {"an ante over 32 bits", true, true, std::int64_t{1} << 31, false},
        {"the largest room ante", true, true, 2147483647, true},
        {"a tournament table with its dealer", true, true, 500, true},
    };
    for (const BoardCase& c : cases) {
        SCOPED_TRACE(c.what);
        lobby.tournament = c.tournament;
        rule.m_bChooseDealer = c.dealerChosen;
        rule.m_bChipBoard = false;
        rule.m_GameStatusHDM.SetAnte(100);
        rule.m_GameStatusHDM.smallBlindMoney = 200;
        rule.m_GameStatusHDM.bigBlindMoney = 400;
        service.traces.clear();
        Push(PID_GAME2C_NOTIFY_CHIP_BOARD, golden::ChipBoard(c.ante, 2 * c.ante, 4 * c.ante));
        Frame();
        EXPECT_EQ(rule.m_bChipBoard, c.taken);
        EXPECT_EQ(Ante(), c.taken ? c.ante : 100);
        EXPECT_EQ(rule.m_GameStatusHDM.smallBlindMoney, c.taken ? 2 * c.ante : 200);
        EXPECT_EQ(rule.m_GameStatusHDM.bigBlindMoney, c.taken ? 4 * c.ante : 400);
        EXPECT_EQ(service.Traced("refused"), !c.taken);
    }
}

TEST_F(TournamentTable, BoardNamesEndWithinTheirFields) {
    rule.m_bChooseDealer = true;
    Push(PID_GAME2C_NOTIFY_CHIP_BOARD,
         golden::ChipBoard(300, 600, 1200, {{std::string(40, 'x'), 9000}}));
    Frame();
    EXPECT_EQ(std::strlen(rule.m_ChipBoardInfo.names[0]), 32u);
    EXPECT_STREQ(rule.m_ChipBoardInfo.names[1], "xxxxxxx");
    EXPECT_EQ(rule.m_ChipBoardInfo.money[0], 9000);
}

// After the hand, row 174 puts the board's level on the table and queues its panel.
TEST_F(TournamentTable, TheStepAfterTheHandShowsTheBoardAndRaisesTheBlinds) {
    rule.m_bChooseDealer = true;
    Push(PID_GAME2C_NOTIFY_CHIP_BOARD, golden::ChipBoard(300, 600, 1200, {{"lead", 9000}}));
    Frame();
    rule.m_GameStatusHDM.SetAnte(100);
    Run(ACTION_CODE_MATCH_CONTINUE);
    EXPECT_FALSE(rule.m_bChipBoard);
    EXPECT_EQ(Ante(), 300);
    EXPECT_EQ(QueuedCodes(), std::vector<int>({161, 120, 175}));
    Frame();
    EXPECT_TRUE(effects.Called("chip-board 300 600 1200"));
    EXPECT_EQ(rule.m_GameStatusHDM.bigBlindMoney, 1200);
}

// A pending merge holds the panel back; the level still applies.
TEST_F(TournamentTable, APendingMergeHoldsTheBoardPanel) {
    rule.m_bChooseDealer = true;
    Push(PID_GAME2C_NOTIFY_CHIP_BOARD, golden::ChipBoard(300, 600, 1200));
    Frame();
    rule.m_bIsGoingToSum = true;
    Run(ACTION_CODE_MATCH_CONTINUE);
    EXPECT_EQ(QueuedCodes(), std::vector<int>({175}));
    EXPECT_EQ(Ante(), 300);
}

struct VoiceCase {
    bool chipBoard;
    bool held;
    int shortSeats;
    std::vector<int> voices;
};

// The voices after a hand in a tournament tell of the blind rise.
TEST_F(TournamentTable, TheShortSeatsVoiceJoinsTheBlindRise) {
    const VoiceCase cases[] = {
        {true, false, 0, {206, 207}},
        {true, false, 2, {218, 206, 207}},
        {false, false, 2, {}},
        {true, true, 1, {}},
    };
    for (const VoiceCase& c : cases) {
        SCOPED_TRACE(c.shortSeats);
        sound.voices.clear();
        rule.m_bChipBoard = c.chipBoard;
        rule.m_bFinalCutOff = c.held;
        Run(ACTION_CODE_CHECK_WIN_LOSE, 0, 0, c.shortSeats);
        EXPECT_EQ(sound.voices, c.voices);
    }
}

}  // namespace
