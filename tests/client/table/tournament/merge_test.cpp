// Merging tournament tables: the request, its cancel, the answer after a hand, and the table
// rebuilt from the merged status with the queues kept.
#include "tournament_fixture.h"

namespace {

// Follows a merge through the flag m_bIsGoingToSum, which keeps SendGameStart from asking for a
// hand. Between hands the request is answered at once; during a hand the answer is left to the
// step after it. A cancel clears the flag and takes the panel down, while a merged status rebuilds
// the table and keeps waiting rows and packets. The same step also announces pending cut-offs.
TEST_F(TournamentTable, AMergeRequestDuringAHandSendsNothingButHoldsTheStart) {
    // With the dealer not yet chosen, SendGameStart would ask for the dealer draw instead, and the
    // zero count below would prove nothing about the merge.
    rule.m_bChooseDealer = true;
    rule.m_PokerStatus = POKER_STATUS_PLAYING;
    Push(PID_GAME2C_REQUEST_SUM_ROOM, Body(0));
    Frame();
    EXPECT_TRUE(rule.m_bIsGoingToSum);
    EXPECT_FALSE(rule.m_ReadyPopUp.active);
    EXPECT_EQ(service.CountSent(PID_C2GAME_RESPOND_SUM_ROOM), 0);
    // The table is back to waiting, so the pending merge is what holds the start.
    rule.m_PokerStatus = POKER_STATUS_WAITING;
    rule.SendGameStart();
    EXPECT_EQ(service.CountSent(PID_C2GAME_REQUEST_START_HDM), 0);
}

TEST_F(TournamentTable, AMergeRequestBetweenHandsAnswersAndShowsTheWaitingPanel) {
    Push(PID_GAME2C_REQUEST_SUM_ROOM, Body(0));
    Frame();
    EXPECT_EQ(service.CountSent(PID_C2GAME_RESPOND_SUM_ROOM), 1);
    EXPECT_TRUE(rule.m_ReadyPopUp.active);
    EXPECT_EQ(rule.m_ReadyPopUp.mode, CReadyPopUp::kWaitingForMerge);
    EXPECT_EQ(sound.voices, std::vector<int>({208}));
    EXPECT_EQ(QueuedRows(), std::vector<std::string>({"120 130"}));
}

TEST_F(TournamentTable, ACancelledMergeLetsTheNextHandStart) {
    rule.m_bChooseDealer = true;
    // Both packets are pushed before any frame runs, so the cancel must also undo what the request
    // has just shown.
    Push(PID_GAME2C_REQUEST_SUM_ROOM, Body(0));
    Push(PID_GAME2C_NOTIFY_SUM_ROOM_CANCEL, Body(0));
    Settle();
    EXPECT_FALSE(rule.m_bIsGoingToSum);
    EXPECT_FALSE(rule.m_ReadyPopUp.active);
    rule.SendGameStart();
    EXPECT_EQ(service.CountSent(PID_C2GAME_REQUEST_START_HDM), 1);
}

// Row 175 after a hand answers a merge that arrived during it and waits with the panel.
TEST_F(TournamentTable, TheStepAfterTheHandAnswersAPendingMerge) {
    rule.m_bIsGoingToSum = true;
    rule.m_nIdleCount = 2;
    Run(ACTION_CODE_SUM_ROOM_REQUEST);
    EXPECT_EQ(service.CountSent(PID_C2GAME_RESPOND_SUM_ROOM), 1);
    EXPECT_EQ(rule.m_nIdleCount, 1);
    EXPECT_EQ(g_nNextHandWait, 3500);
    ASSERT_EQ(QueuedRows(), std::vector<std::string>({"177", "120 130"}));
    // The row is copied before Frame starts it. Here the panel opens through row 177, unlike a
    // request between hands, which opens it directly.
    const CActionInfo notice = rule.GetActionQueue().Row(0);
    EXPECT_EQ(notice.Arg(1), 1);
    EXPECT_EQ(notice.Arg(3), CReadyPopUp::kWaitingForMerge);
    Frame();
    EXPECT_TRUE(rule.m_ReadyPopUp.active);
    EXPECT_EQ(rule.m_ReadyPopUp.mode, CReadyPopUp::kWaitingForMerge);
    EXPECT_EQ(sound.voices, std::vector<int>({208}));
}

// A player below five antes is out: nothing to wait for.
TEST_F(TournamentTable, ThePlayerShortOfFiveAntesWaitsForNoMerge) {
    rule.m_bIsGoingToSum = true;
    // With an ante of 100, five antes are 500, so 499 is one short.
    rule.m_GameStatusHDM.seatMoney[0] = 499;
    Run(ACTION_CODE_SUM_ROOM_REQUEST);
    EXPECT_FALSE(rule.m_bIsGoingToSum);
    EXPECT_EQ(Queued(), 0);
}

// One kind of cut-off with the panel mode, notice text and voice expected for it.
struct CutOffCase {
    bool semiFinal;
    int mode;
    const char* notice;
    int voice;
};

TEST_F(TournamentTable, APendingCutOffShowsItsNoticeAndPanel) {
    const CutOffCase cases[] = {
        {true, 2, "세미파이널 컷오프를 위한 자료를 수집중입니다. 잠시만 기다려주세요", 210},
        {false, 3, "파이널 컷오프를 위한 자료를 수집중입니다. 잠시만 기다려주세요", 211},
    };
    for (const CutOffCase& c : cases) {
        SCOPED_TRACE(c.mode);
        ClearRecords();
        screen.notices.clear();
        // Both flags are written in each round so that the first case's cut-off does not carry
        // over into the second.
        rule.m_bSemiFinalCutOff = c.semiFinal;
        rule.m_bFinalCutOff = !c.semiFinal;
        Run(ACTION_CODE_SUM_ROOM_REQUEST);
        Frame();
        EXPECT_EQ(rule.m_ReadyPopUp.mode, c.mode);
        ASSERT_EQ(screen.notices.size(), 1u);
        EXPECT_EQ(screen.notices[0].text, c.notice);
        EXPECT_EQ(screen.notices[0].kind, 2);
        EXPECT_EQ(screen.notices[0].color, 0xFFCCCCCCu);
        EXPECT_EQ(sound.voices, std::vector<int>({c.voice}));
        // Plays out the remaining rows so that the next case starts with an empty queue.
        Settle();
    }
}

TEST_F(TournamentTable, AMergeKeepsThePacketQueueAndTheRows) {
    Body merged = golden::Status({{1, 21, "x", 7000}, {2, 10, "me", 9000}, {3, 13, "c", 6000}});
    merged.I32(RoomBriefLayout::kRoomNumber, 23);
    // The size passed is 8 more than the body's. The packet goes in ahead of the row and the
    // probe, so the frame applies the merge while both are still waiting.
    rule.OnRecvGamePacket(PID_GAME2C_RESPOND_SUM_ROOM_GAME_STATUS_TORUNAMENT, merged.size() + 8,
                          merged.data());
    // A row behind the merge and a packet waiting for the queue to empty.
    rule.AddAction(ACTION_CODE_MOVE_DEALER, 1, -1, 0, 1);
    PushProbe();
    Frame();
    EXPECT_EQ(rule.m_GameStatusHDM.RoomNumber(), 23);
    // The player with id 10 moves from seat 0 to seat 2 of the merged table.
    EXPECT_EQ(rule.m_MyIndex, 2);
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_WAITING);
    EXPECT_TRUE(rule.m_bFirstHandNotice[3]);
    EXPECT_EQ(g_nNextHandWait, 7000);
    // The probe is still queued because rows remain. The old dealer row keeps its place at the
    // front and the merge's ready panel joins behind it.
    EXPECT_EQ(rule.GetQueuedPacketCount(), 1);
    const std::vector<int> queued = QueuedCodes();
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.front(), ACTION_CODE_MOVE_DEALER);
    EXPECT_NE(std::find(queued.begin(), queued.end(), ACTION_CODE_SHOW_READY_POP_UP), queued.end());
    // The rows play on; the merged table's ready panel ends its row when its drawing does.
    effects.endsAtOnce = {"dealer", "ready"};
    Settle();
    EXPECT_TRUE(effects.Called("ready"));
    EXPECT_TRUE(ProbeApplied());
}

TEST_F(TournamentTable, AMergedStatusWithASeatOutsideTheTableIsDropped) {
    // The 9 is a seat number that the table does not have. Had the status been applied, the
    // player's index would have become 2.
    Body merged = golden::Status({{2, 10, "me", 9000}}, 0x04, 9);
    Push(PID_GAME2C_RESPOND_SUM_ROOM_GAME_STATUS_TORUNAMENT, merged);
    Frame();
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(rule.m_MyIndex, 0);
}

}  // namespace
