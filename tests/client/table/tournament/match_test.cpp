// The match game's packets and rows: status notices, start count, blind rises and the result.
#include "tournament_fixture.h"

namespace {

// A match-game room (option bit 2) with the given seats.
class MatchRoom : public TournamentTable {
protected:
    void SetUp() override {
        lobby.tournament = false;
        Enter(MatchStatusBody(2), 10);
        Settle();
        rule.SetStartCountdown(0, false);
        ClearRecords();
    }
    static Body MatchStatusBody(int players) {
        std::vector<SeatSpec> seats = {{0, 10, "me", 10000}, {3, 13, "c", 8000}};
        seats.resize(players);
        Body status = golden::Status(seats);
        status.I8(RoomBriefLayout::kOption, RoomBriefLayout::kOptionMatchGame);
        return status;
    }
};

struct MinutesCase {
    int minutes;
    std::vector<std::string> notices;
};

TEST_F(MatchRoom, StatusOneShowsTheEntryNoticesByTheMinutesLeft) {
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
    EXPECT_EQ(lobby.matchStatuses,
              (std::vector<std::pair<int, std::int64_t>>({{2, 3000}, {0, 3000}})));
}

TEST_F(MatchRoom, StatusTwoAloneWaitsForTheOthers) {
    Enter(MatchStatusBody(1), 10);
    Settle();
    Push(PID_GAME2C_NOTIFY_MATCH_GAME_STATUS, golden::MatchStatus(2, 0, 3000));
    Frame();
    EXPECT_TRUE(rule.m_bMatchWaiting);
    EXPECT_TRUE(screen.IsShown(16074));
    EXPECT_FALSE(rule.m_EffectMatchGameStartCount.active);
    EXPECT_FALSE(rule.m_StartCountdown.IsArmed());
}

TEST_F(MatchRoom, TheStartCountAndTheExitLockLockTheExit) {
    Push(PID_GAME2C_NOTIFY_MATCH_START_COUNT, Body(0));
    Frame();
    EXPECT_TRUE(rule.m_EffectMatchGameStartCount.active);
    EXPECT_EQ(rule.m_EffectMatchGameStartCount.m_nFrame, 1);
    EXPECT_TRUE(rule.m_bExitLock);
    rule.m_bExitLock = false;
    Push(PID_GAME2C_NOTIFY_MATCH_EXIT_LOCK, Body(0));
    Frame();
    EXPECT_TRUE(rule.m_bExitLock);
}

struct ResultCase {
    std::int64_t sent;
    std::int64_t money;
};

TEST_F(MatchRoom, AResultOfOneIsNoMoneyAndStillEndsTheMatch) {
    for (const ResultCase& c : {ResultCase{1, 0}, ResultCase{5000, 5000}}) {
        SCOPED_TRACE(c.sent);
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
    rule.m_bMatchResult = true;
    rule.m_bMatchBlindUp = true;
    Run(ACTION_CODE_MATCH_RESULT_POP_UP);
    EXPECT_EQ(QueuedCodes(), std::vector<int>({ACTION_CODE_TOURNAMENT_WINNER}));
    Frame();
    EXPECT_EQ(sound.stops, 1);
    EXPECT_EQ(sound.voices, std::vector<int>({214}));
}

}  // namespace
