// Every request of the table against bytes written out by hand.
#include "core/app/client_core.h"
#include "core/net/packet_ids.h"
#include "rule_fixture.h"

namespace {

class Requests : public RuleFixture {
protected:
    // Entering as user 13 gives seat 3, the value expected at offset 0 of the bets. The queue and
    // the sent list are cleared after Enter, so the counts in the tests cover only what the test
    // itself sends. Card count 5 and bet number 4 are distinct so that a swap of the two fields
    // shows.
    void SetUp() override {
        Enter(golden::Status({{1, 11, "a", 5000, 103}, {3, 13, "me", 5000, 103}}), 13);
        rule.ClearActions();
        service.sent.clear();
        rule.m_nTableCardNum = 5;
        rule.m_nBetNumber = 4;
    }
    // Needs at least one sent packet, since back() on an empty vector is undefined.
    const SentPacket& Last() const { return service.sent.back(); }
};

TEST_F(Requests, BetOfTheTwelveButtonSetCarriesTheRaiseStep) {
    rule.m_nBetButtonSet = kTwelveButtonSet;
    rule.SendBet(2004, 2);
    ASSERT_EQ(service.sent.size(), 1u);
    EXPECT_EQ(Last().id, 6010002u);
    // Offset 0 is the seat, 4 the table card count, 8 the bet number and 12 the bet. The 1 at
    // offset 16 goes with a raise step at offset 20.
    EXPECT_EQ(Last().body,
              Body(32).I32(0, 3).I32(4, 5).I32(8, 4).I32(12, 2004).I32(16, 1).I32(20, 2).vec());
}

TEST_F(Requests, BetOfTheSevenButtonSetSendsNoRaiseStep) {
    rule.m_nBetButtonSet = kSevenButtonSet;
    rule.SendBet(2005, 2);
    // The step argument is 2 as in the test above, but with this button set offsets 16 and 20 stay
    // zero.
    EXPECT_EQ(Last().body, Body(32).I32(0, 3).I32(4, 5).I32(8, 4).I32(12, 2005).vec());
}

TEST_F(Requests, MoneyBetCarriesTheAmount) {
    // The amount needs more than 32 bits, so a cut to int would show. It goes at offset 24 with a
    // 2 at offset 16, and offset 20 stays zero.
    rule.SendMoneyBet(0x123456789LL);
    EXPECT_EQ(Last().id, 6010002u);
    EXPECT_EQ(Last().body, Body(32)
                               .I32(0, 3)
                               .I32(4, 5)
                               .I32(8, 4)
                               .I32(12, 2008)
                               .I32(16, 2)
                               .I64(24, 0x123456789LL)
                               .vec());
}

// Ending a bet also resets the bet index to -1 and the bet number to 0. Status 102 in place of the
// 103 from SetUp then stops the second call, so the count stays at 1.
TEST_F(Requests, BetEndCarriesTheCardCountOnlyForAPlayingSeat) {
    rule.m_CurBetIndex = 1;
    rule.SendBetEnd();
    EXPECT_EQ(Last().id, 6010003u);
    EXPECT_EQ(Last().body, Body(4).I32(0, 5).vec());
    EXPECT_EQ(rule.m_CurBetIndex, -1);
    EXPECT_EQ(rule.m_nBetNumber, 0);
    rule.m_GameStatusHDM.play[3].betStatus = 102;
    rule.SendBetEnd();
    EXPECT_EQ(service.sent.size(), 1u);
}

TEST_F(Requests, GameResultRequestOnlyFromAPlayingSeat) {
    rule.SendRequestGameResult();
    EXPECT_EQ(Last().id, 6010004u);
    EXPECT_TRUE(Last().body.empty());
    rule.m_bObserver = true;
    rule.SendRequestGameResult();
    EXPECT_EQ(service.sent.size(), 1u);
}

// While the player isn't free to leave, each call flips the reservation, sends the new state and
// returns false. Once free, the call returns true and sends nothing.
TEST_F(Requests, ExitReserveTogglesOneThenZero) {
    rule.m_bFreeToLeave = false;
    EXPECT_FALSE(rule.ToggleExitReserve());
    EXPECT_FALSE(rule.ToggleExitReserve());
    ASSERT_EQ(service.sent.size(), 2u);
    EXPECT_EQ(service.sent[0].id, 6010005u);
    EXPECT_EQ(service.sent[0].body, Body(8).I32(0, 1).vec());
    EXPECT_EQ(service.sent[1].body, Body(8).I32(0, 0).vec());
    rule.m_bFreeToLeave = true;
    EXPECT_TRUE(rule.ToggleExitReserve());
    EXPECT_EQ(service.sent.size(), 2u);
}

// Rows are only queued by AddAction and run by the frame tick, so nothing can be checked before
// Frames. Row 150 leads to 6010001, row 152 to a bet with its 2008 at offset 12, and row 113 to
// the game start 6010000.
TEST_F(Requests, QueuedRowsSendTheirRequests) {
    rule.AddAction(150, 1, -1);
    rule.AddAction(152, 1, -1, 2008, 3, 1, 1);
    rule.AddAction(113, 1, -1);
    Frames(4);
    const std::vector<SentPacket> sent = service.TableSent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].id, 6010001u);
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_EQ(sent[1].id, 6010002u);
    EXPECT_EQ(sent[1].body,
              Body(32).I32(0, 3).I32(4, 5).I32(8, 4).I32(12, 2008).I32(16, 1).I32(20, 1).vec());
    EXPECT_EQ(service.CountSent(6010000), 1);
}

// A row changes the open baseline that the loop sets up, then names the packet id that
// SendGameStart should still send.
struct StartGate {
    const char* name;
    std::function<void(CGameRuleHDM&, RecordingLobby&, RecordingScreen&)> setUp;
    std::uint32_t expected;  // 0: nothing
};

TEST_F(Requests, GameStartGates) {
    const StartGate gates[] = {
        {"plain", [](CGameRuleHDM&, RecordingLobby&, RecordingScreen&) {}, 6010000},
        {"observer",
         [](CGameRuleHDM& r, RecordingLobby&, RecordingScreen&) { r.m_bObserver = true; }, 0},
        {"hand running",
         [](CGameRuleHDM& r, RecordingLobby&, RecordingScreen&) { r.m_PokerStatus = 102; }, 0},
        {"dealer choice",
         [](CGameRuleHDM& r, RecordingLobby&, RecordingScreen&) { r.m_PokerStatus = 104; }, 0},
        {"after dealer choice",
         [](CGameRuleHDM& r, RecordingLobby&, RecordingScreen&) { r.m_PokerStatus = 105; },
         6010000},
        {"pending exit",
         [](CGameRuleHDM& r, RecordingLobby&, RecordingScreen&) { r.m_bPendingExit = true; }, 0},
        {"going to merge",
         [](CGameRuleHDM& r, RecordingLobby&, RecordingScreen&) { r.m_bIsGoingToSum = true; }, 0},
        {"chip board shown",
         [](CGameRuleHDM&, RecordingLobby&, RecordingScreen& s) { s.chipBoardShown = true; }, 0},
        {"tournament first hand",
         [](CGameRuleHDM& r, RecordingLobby& l, RecordingScreen&) {
             // A tournament's first hand, with game count 0, sends its own id 6301001. With count
             // 3 in the later row it sends the usual 6010000.
             l.tournament = true;
             r.m_GameStatusHDM.SetGameCount(0);
             r.m_bChooseDealer = false;
         },
         6301001},
        {"tournament first hand merging",
         [](CGameRuleHDM& r, RecordingLobby& l, RecordingScreen&) {
             l.tournament = true;
             r.m_GameStatusHDM.SetGameCount(0);
             r.m_bChooseDealer = false;
             r.m_bIsGoingToSum = true;
         },
         0},
        {"tournament later hand",
         [](CGameRuleHDM& r, RecordingLobby& l, RecordingScreen&) {
             l.tournament = true;
             r.m_GameStatusHDM.SetGameCount(3);
         },
         6010000},
        {"match room without a match",
         [](CGameRuleHDM& r, RecordingLobby&, RecordingScreen&) {
             // Bit 0x04 of this entry marks a match room, where a start goes out only while
             // m_bMatchGaming is set.
             r.m_GameStatusHDM.roomInfo[99] = 0x04;
         },
         0},
        {"match room in a match",
         [](CGameRuleHDM& r, RecordingLobby&, RecordingScreen&) {
             r.m_GameStatusHDM.roomInfo[99] = 0x04;
             r.m_bMatchGaming = true;
         },
         6010000},
    };
    // Rows change the game count and roomInfo inside this struct, so the whole of it is copied
    // back before each row. State outside it is reset by hand in the loop, and a new row that
    // touches another field needs its reset there too.
    const GameStatusHead saved = rule.m_GameStatusHDM;
    for (const StartGate& gate : gates) {
        rule.m_GameStatusHDM = saved;
        rule.m_PokerStatus = POKER_STATUS_WAITING;
        rule.m_bObserver = false;
        rule.m_bPendingExit = rule.m_bIsGoingToSum = rule.m_bMatchGaming = false;
        rule.m_bChooseDealer = true;
        lobby.tournament = false;
        screen.chipBoardShown = false;
        // This is a global, so it is cleared before each row. The 1500 checked below must then
        // come from this row's own send.
        g_nNextHandWait = 0;
        service.sent.clear();
        gate.setUp(rule, lobby, screen);
        rule.SendGameStart();
        if (gate.expected == 0) {
            EXPECT_TRUE(service.sent.empty()) << gate.name;
        } else {
            // An assert, because the lines below read sent[0]. A wrong count ends the whole test
            // and the remaining rows don't run.
            ASSERT_EQ(service.sent.size(), 1u) << gate.name;
            EXPECT_EQ(service.sent[0].id, gate.expected) << gate.name;
            EXPECT_TRUE(service.sent[0].body.empty()) << gate.name;
            EXPECT_EQ(g_nNextHandWait, 1500) << gate.name;
        }
    }
}

TEST_F(Requests, OnePlayerRoomStartsNothing) {
    // The status is set to waiting so that a running hand can't be what holds the start back.
    rule.m_GameStatusHDM.roomInfo[101] = 1;
    rule.m_PokerStatus = POKER_STATUS_WAITING;
    rule.SendGameStart();
    EXPECT_TRUE(service.sent.empty());
}

}  // namespace

namespace {

class LeaveRequest : public RuleFixture {
protected:
    void SetUp() override {
        Enter(golden::Status({{1, 11, "a", 5000, 103}, {3, 13, "me", 5000, 103}}), 13);
        service.sent.clear();
    }
};

TEST_F(LeaveRequest, BetweenHandsLeavesAtOnce) {
    rule.m_bFreeToLeave = true;
    rule.RequestExitRoom(0);
    ASSERT_EQ(service.sent.size(), 1u);
    EXPECT_EQ(service.sent[0].id, 6000004u);
    EXPECT_EQ(service.sent[0].body, Body(4).vec());
    EXPECT_EQ(lobby.returnPending, 1);
}

// A request with 0 during a hand sends the exit reservation alone. No leave packet follows and
// returnPending stays 0.
TEST_F(LeaveRequest, OwnRequestDuringAHandOnlyReserves) {
    rule.m_bFreeToLeave = false;
    rule.RequestExitRoom(0);
    ASSERT_EQ(service.sent.size(), 1u);
    EXPECT_EQ(service.sent[0].id, 6010005u);
    EXPECT_EQ(lobby.returnPending, 0);
}

TEST_F(LeaveRequest, ForcedLeaveDuringAHandReservesThenLeaves) {
    rule.m_bFreeToLeave = false;
    rule.m_bExitFlag = true;
    // With the exit flag set and argument 1, the reservation goes first and the leave follows in
    // the same call. Bytes 0 and 2 of its body are 1, where the leave between hands has all zeros.
    rule.RequestExitRoom(1);
    ASSERT_EQ(service.sent.size(), 2u);
    EXPECT_EQ(service.sent[0].id, 6010005u);
    EXPECT_EQ(service.sent[1].id, 6000004u);
    EXPECT_EQ(service.sent[1].body, Body(4).I8(0, 1).I8(2, 1).vec());
}

TEST_F(LeaveRequest, ObserverLeavesAtOnceAndNothingHappensOffTheTable) {
    rule.m_bObserver = true;
    rule.m_bFreeToLeave = false;
    // An observer gets the leave packet even with m_bFreeToLeave false, and no reservation is
    // sent.
    rule.RequestExitRoom(0);
    EXPECT_EQ(service.SentIds(), std::vector<std::uint32_t>({6000004u}));
    // Screen state 3 stands for being off the table, so the second request adds no packet. The
    // state is a global and is put back to 2 at the end for the tests that run later in the same
    // process.
    gScreenState = 3;
    rule.RequestExitRoom(0);
    EXPECT_EQ(service.sent.size(), 1u);
    gScreenState = 2;
}

}  // namespace
