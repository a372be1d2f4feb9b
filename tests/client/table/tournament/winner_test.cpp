// The tournament's winner: its notice, the row that holds the table, and the way back to the
// lobby that still works.
#include "tournament_fixture.h"

namespace {

// The status and player count are put into the rule before the notice arrives; readySent decides
// the packet, the effect and the voice together.
struct WinnerCase {
    int status;
    int players;
    bool readySent;
};

TEST_F(TournamentTable, TheWinnerNoticeSendsReadyOnlyWhileWaitingAlone) {
    // Ready goes out only for status 101 with one player. Each other row changes just one of these
    // two conditions.
    const WinnerCase cases[] = {{101, 1, true}, {101, 2, false}, {102, 1, false}, {103, 1, false}};
    for (const WinnerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << " " << c.players);
        ClearRecords();
        // The cases share one table, so the flag and the effect of the case before must be reset.
        rule.m_bTournamentWon = false;
        rule.m_TournamentWinnerEffect.Clear();
        rule.m_PokerStatus = c.status;
        rule.m_GameStatusHDM.roomInfo[RoomBriefLayout::kPlayers] = c.players;
        Push(PID_GAME2C_NOTIFY_TOURNAMENT_WINNER, Body(0));
        Frame();
        EXPECT_EQ(service.CountSent(PID_C2GAME_NOTIFY_READY), c.readySent ? 1 : 0);
        EXPECT_EQ(rule.m_TournamentWinnerEffect.active, c.readySent);
        EXPECT_EQ(sound.voices, c.readySent ? std::vector<int>({212}) : std::vector<int>());
        // The win is recorded in each case, even where no ready is sent.
        EXPECT_TRUE(rule.m_bTournamentWon);
    }
}

TEST_F(TournamentTable, AfterRowOneSeventyThreeNoPacketIsAppliedYetTheLobbyReturns) {
    rule.m_bTournamentWon = true;
    Run(ACTION_CODE_MATCH_CONTINUE);
    EXPECT_EQ(QueuedCodes(), std::vector<int>({ACTION_CODE_MATCH_READY}));
    Frame();
    EXPECT_EQ(service.CountSent(PID_C2GAME_NOTIFY_READY), 1);
    EXPECT_EQ(sound.voices, std::vector<int>({212}));
    PushProbe();
    // The probe is still queued after 300 frames, so the packet is held back and not lost.
    Frames(300);
    EXPECT_FALSE(ProbeApplied());
    EXPECT_EQ(rule.GetQueuedPacketCount(), 1);
    // The winner's next hand is never asked for.
    rule.m_PokerStatus = POKER_STATUS_WAITING;
    rule.SendGameStart();
    EXPECT_EQ(service.CountSent(PID_C2GAME_REQUEST_START_HDM), 0);

    Body back(32);
    back.I8(0, 10).I64(24, 123456);
    // Handed straight to the link and not pushed to the packet queue, so the held queue cannot
    // stop it.
    link.OnRecvReturnToLobby(back.data());
    EXPECT_EQ(lobby.returnPending, 1) << "the winner never asked to leave";
    EXPECT_EQ(lobby.lastResult, std::vector<int>({10, 0, 0}));
    EXPECT_EQ(lobby.ownMoney, 123456);
    EXPECT_EQ(screen.restores, 1);
}

}  // namespace
