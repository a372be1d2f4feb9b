// The match game's packets and rows: status notices, start count, blind rises and the result.
#include "tournament_fixture.h"

namespace {

// A match-game room (option bit 2) with the given seats.
class MatchRoom : public TournamentTable {
protected:
    // Replaces the base fixture's setup. The tournament flag is off, so the match game comes from
    // the room's option bit alone, and two players are too few to start the countdown on seating.
    // Settling first and clearing the records afterwards keeps the traffic of entering out of the
    // tests' checks.
    void SetUp() override {
        lobby.tournament = false;
        Enter(MatchStatusBody(2), 10);
        Settle();
        rule.SetStartCountdown(0, false);
        ClearRecords();
    }
    // The player sits at seat 0; `option` adds room option bits to the match-game bit.
    static Body MatchStatusBody(int players, bool ownMatchFlag = false, std::uint8_t option = 0) {
        // The player comes first, so cutting the list to any count from 1 to 6 keeps seat 0 taken.
        // Two players means seats 0 and 3.
        std::vector<SeatSpec> seats = {{0, 10, "me", 10000}, {3, 13, "c", 8000},
                                       {1, 11, "d", 8000},   {2, 12, "e", 8000},
                                       {4, 14, "f", 8000},   {5, 15, "g", 8000}};
        seats.resize(players);
        Body status = golden::Status(seats);
        status.I8(RoomBriefLayout::kOption, RoomBriefLayout::kOptionMatchGame | option);
        // The flag is written into user 0 because the player sits at seat 0.
        if (ownMatchFlag) status.I8(GameStatusLayout::User(0) + GameUserInfoLayout::kMatchFlag, 1);
        return status;
    }
};

// One seating and whether it starts the countdown; ownMatchFlag is also the expected value of
// m_bMatchGaming.
struct SeatingCase {
    int players;
    bool ownMatchFlag;
    std::uint8_t option;
    bool counts;
};

TEST_F(MatchRoom, OnlyAFullRoomOfPlayersWithoutAMatchStartsTheCountdownOnSeating) {
    // The first case meets every condition and each of the others breaks exactly one: the player
    // already in a match, the long-turns option, or a missing sixth player.
    const SeatingCase cases[] = {
        {6, false, 0, true},
        {6, true, 0, false},
        {6, false, RoomBriefLayout::kOptionLongTurns, false},
        {5, false, 0, false},
    };
    for (const SeatingCase& c : cases) {
        SCOPED_TRACE(c.players * 100 + c.ownMatchFlag * 10 + c.option);
        // The cases share one rule. The first leaves a countdown running, so the second also shows
        // that entering again ends it.
        Enter(MatchStatusBody(c.players, c.ownMatchFlag, c.option), 10);
        Settle();
        EXPECT_EQ(rule.m_EffectMatchGameStartCount.active, c.counts);
        EXPECT_EQ(rule.m_bMatchGaming, c.ownMatchFlag);
        EXPECT_TRUE(screen.IsShown(16073));
    }
}

TEST_F(MatchRoom, ALaterStatusOfTheFullRoomLeavesTheRunningCountdownAlone) {
    Enter(MatchStatusBody(6), 10);
    Settle();
    ASSERT_TRUE(rule.m_EffectMatchGameStartCount.active);
    EXPECT_EQ(rule.m_EffectMatchGameStartCount.kind, 0);
    // Frame 4 marks progress that a restart would lose. The later check allows more than 4, since
    // settling may play the countdown on.
    rule.m_EffectMatchGameStartCount.m_nFrame = 4;
    Push(PID_GAME2C_PROVIDE_GAME_STATUS_HDM, MatchStatusBody(6));
    Settle();
    EXPECT_GE(rule.m_EffectMatchGameStartCount.m_nFrame, 4);
}

TEST_F(MatchRoom, TheOthersLeavingDuringTheCountdownLeaveThePlayerWaiting) {
    Enter(MatchStatusBody(6), 10);
    Settle();
    ASSERT_TRUE(rule.m_EffectMatchGameStartCount.active);
    // The new status holds the player alone, so the table must turn from counting to waiting.
    Push(PID_GAME2C_PROVIDE_GAME_STATUS_HDM, MatchStatusBody(1));
    Settle();
    EXPECT_TRUE(rule.m_bMatchWaiting);
    EXPECT_TRUE(screen.IsShown(16074));
    EXPECT_FALSE(rule.m_EffectMatchGameStartCount.active);
}

struct MinutesCase {
    int minutes;
    std::vector<std::string> notices;
};

TEST_F(MatchRoom, StatusOneShowsTheEntryNoticesByTheMinutesLeft) {
    // Eleven minutes is too early for a notice, eight announces the start with the minutes filled
    // in, and five has its own urgent wording. The lobby is told of the status and its amount in
    // all three cases.
    const MinutesCase cases[] = {
        {11, {}},
        {8,
         {"매치게임이 시작되었습니다.",
          "8분 후 매치게임 게임방 입장이 제한되오니 참가하실 분들은 매치게임방으로 입장하시기 "
          "바랍니다."}},
        {5,
         {"매치게임 참가 제한 시간이 5분 남았습니다.",
          "참가를 희망하시는 분들은 서둘러 매치게임방으로 입장하시기 바랍니다."}},
    };
    for (const MinutesCase& c : cases) {
        SCOPED_TRACE(c.minutes);
        screen.notices.clear();
        lobby.matchStatuses.clear();
        Push(PID_GAME2C_NOTIFY_MATCH_GAME_STATUS, golden::MatchStatus(1, c.minutes, 3000));
        Frame();
        std::vector<std::string> texts;
        for (const Notice& n : screen.notices) {
            texts.push_back(n.text);
            EXPECT_EQ(n.kind, 5);
            EXPECT_EQ(n.color, 0xFFCCCCCCu);
        }
        EXPECT_EQ(texts, c.notices);
        EXPECT_EQ(lobby.matchStatuses, (std::vector<std::pair<int, std::int64_t>>({{1, 3000}})));
    }
}

TEST_F(MatchRoom, StatusTwoStartsTheCountWithPlayersAndClearsTheLobbysStatus) {
    Push(PID_GAME2C_NOTIFY_MATCH_GAME_STATUS, golden::MatchStatus(2, 0, 3000));
    Frame();
    EXPECT_TRUE(rule.m_EffectMatchGameStartCount.active);
    EXPECT_EQ(rule.m_EffectMatchGameStartCount.m_nFrame, 0);
    EXPECT_FALSE(rule.m_bMatchWaiting);
    // The lobby first gets status 2 and then 0 with the same amount, so the order of the two
    // entries matters.
    EXPECT_EQ(lobby.matchStatuses,
              (std::vector<std::pair<int, std::int64_t>>({{2, 3000}, {0, 3000}})));
}

TEST_F(MatchRoom, StatusTwoAloneWaitsForTheOthers) {
    Enter(MatchStatusBody(1), 10);
    Settle();
    // A countdown is started by hand so that the last check can show the packet stopping it;
    // entering alone starts none.
    rule.m_EffectMatchGameStartCount.Start(3, 0, service.systemTime);
    Push(PID_GAME2C_NOTIFY_MATCH_GAME_STATUS, golden::MatchStatus(2, 0, 3000));
    Frame();
    EXPECT_TRUE(rule.m_bMatchWaiting);
    EXPECT_TRUE(screen.IsShown(16074));
    EXPECT_FALSE(rule.m_EffectMatchGameStartCount.active);
}

TEST_F(MatchRoom, TheStartCountAndTheExitLockLockTheExit) {
    Push(PID_GAME2C_NOTIFY_MATCH_START_COUNT, Body(0));
    Frame();
    EXPECT_TRUE(rule.m_EffectMatchGameStartCount.active);
    // This packet's count already stands at frame 1 after one frame, whereas the count from status
    // 2 stands at 0.
    EXPECT_EQ(rule.m_EffectMatchGameStartCount.m_nFrame, 1);
    EXPECT_TRUE(rule.m_bExitLock);
    // The start count has already set the lock, so it is cleared to show that the second packet
    // sets it by itself.
    rule.m_bExitLock = false;
    Push(PID_GAME2C_NOTIFY_MATCH_EXIT_LOCK, Body(0));
    Frame();
    EXPECT_TRUE(rule.m_bExitLock);
}

struct ResultCase {
    std::int64_t sent;
    std::int64_t money;
};

// A sent amount of 1 is stored as 0 while 5000 is kept as it is. Both set the result and over
// flags and play voice 214 once.
TEST_F(MatchRoom, AResultOfOneIsNoMoneyAndStillEndsTheMatch) {
    for (const ResultCase& c : {ResultCase{1, 0}, ResultCase{5000, 5000}}) {
        SCOPED_TRACE(c.sent);
        // Both cases use the same rule, so flags left by the first would satisfy the second.
        rule.m_bMatchResult = rule.m_bMatchOver = false;
        sound.voices.clear();
        Push(PID_GAME2C_NOTIFY_MATCH_GAME_RESULT, golden::Int64(c.sent));
        Frame();
        EXPECT_EQ(rule.m_MatchMoney, c.money);
        EXPECT_TRUE(rule.m_bMatchResult);
        EXPECT_TRUE(rule.m_bMatchOver);
        Settle();
        EXPECT_EQ(sound.voices, std::vector<int>({214}));
    }
}

// The packet changes the stakes at once: ante 300 gives blinds of 600 and 1200, twice and four
// times as much. The notice waits for the step after the hand, which clears m_bMatchBlindUp and
// queues row 182 with a pause behind it; the next frame starts that row.
TEST_F(MatchRoom, ABlindRiseSetsTheBlindsAndShowsItsNoticeAfterTheHand) {
    Push(PID_GAME2C_NOTIFY_MATCH_GAME_BLIND, golden::Int64(300));
    Frame();
    EXPECT_EQ(Ante(), 300);
    EXPECT_EQ(rule.m_GameStatusHDM.smallBlindMoney, 600);
    EXPECT_EQ(rule.m_GameStatusHDM.bigBlindMoney, 1200);
    rule.m_bMatchGaming = true;
    Run(ACTION_CODE_MATCH_RESULT_POP_UP);
    EXPECT_FALSE(rule.m_bMatchBlindUp);
    EXPECT_EQ(QueuedRows(), std::vector<std::string>({"182", "120 200"}));
    Frame();
    EXPECT_TRUE(effects.Called("blind-notice 300"));
    EXPECT_EQ(sound.voices, std::vector<int>({206}));
}

TEST_F(MatchRoom, ABlindThatDoesNotFitTheRoomsAnteIsRefused) {
    // One value is negative and the other needs 33 bits. Cut to 32 bits, the second would become
    // an ante of 0, so the check has to come before any narrowing.
    for (std::int64_t ante : {std::int64_t{-1}, std::int64_t{1} << 32}) {
        SCOPED_TRACE(ante);
        Push(PID_GAME2C_NOTIFY_MATCH_GAME_BLIND, golden::Int64(ante));
        Frame();
        EXPECT_EQ(Ante(), 100);
        EXPECT_EQ(rule.m_GameStatusHDM.bigBlindMoney, 0);
        EXPECT_FALSE(rule.m_bMatchBlindUp);
        EXPECT_TRUE(service.Traced("match blind refused"));
    }
}

TEST_F(MatchRoom, AfterTheResultTheStepPlaysTheWinnersVoice) {
    // With both flags set the result takes precedence: the winner's row is queued and no blind
    // notice. That row stops the running sound before voice 214.
    rule.m_bMatchResult = true;
    rule.m_bMatchBlindUp = true;
    Run(ACTION_CODE_MATCH_RESULT_POP_UP);
    EXPECT_EQ(QueuedCodes(), std::vector<int>({ACTION_CODE_TOURNAMENT_WINNER}));
    Frame();
    EXPECT_EQ(sound.stops, 1);
    EXPECT_EQ(sound.voices, std::vector<int>({214}));
}

}  // namespace
