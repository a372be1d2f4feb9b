// The match game's layers: the start countdown with its end packet, the record line and the
// waiting, status and leave-confirm notices.
#include "table/paint/match_notices.h"

#include "core/net/packet_ids.h"
#include "notice_fixture.h"

namespace {

// Both are indexes into roomInfo. RecordConditions also writes 99 as a literal inside a lambda, so
// a change here has to reach that case too.
constexpr int kPlayers = 101;
constexpr int kOption = 99;

class MatchNotices : public NoticeFixture {
protected:
    // Frames of the countdown 1,001 ms apart, from 1,001 ms after its start, until it ends (at most
    // 20); the countdown tile each frame drew, -1 for none.
    std::vector<int> RunCountdown() {
        std::vector<int> shown;
        // The cap of 20 is twice the ten frames of a full countdown, so one that stays active
        // fails the comparison instead of hanging the test.
        for (int i = 0; i < 20 && rule.m_EffectMatchGameStartCount.active; ++i) {
            // A frame moves on only after more than 1,000 ms, so 1,001 gives one step per pass.
            Pass(1001);
            ClearDraws();
            notices.DrawMatchStartCount();
            int tile = -1;
            // The scan does not stop at a match, so the last countdown tile of the frame is the
            // one kept.
            for (const auto& t : images.tiles)
                if (t.id >= 1505 && t.id <= 1514) tile = t.id;
            shown.push_back(tile);
        }
        return shown;
    }
    CMatchNotices notices{rule, Links()};
};

TEST_F(MatchNotices, CountdownShowsFifteenFourteenDownToFifteenFiveThenReportsItsEnd) {
    SetRoomByte(kPlayers, 2);
    // Starts kind 0 at frame 0. A call draws its frame before moving on, so the tile is 1514 minus
    // the frame: frame 0 gives 1514 and frame 9 gives 1505, and that tenth call also ends the
    // countdown.
    rule.m_EffectMatchGameStartCount.Start(0, 0, service.systemTime);
    const std::vector<int> shown = RunCountdown();
    const std::vector<int> expected = {1514, 1513, 1512, 1511, 1510, 1509, 1508, 1507, 1506, 1505};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sound.effects, std::vector<int>{6});
    EXPECT_EQ(service.CountSent(PID_C2GAME_NOTIFY_MATCH_START_COUNT_END), 1);
    EXPECT_TRUE(service.sent.back().body.empty());
    EXPECT_TRUE(rule.m_bMatchGaming);
    EXPECT_FALSE(rule.m_EffectMatchGameStartCount.active);
}

TEST_F(MatchNotices, CountdownEndDependsOnKindAndPlayers) {
    // Kind 0 sends the packet and sets m_bMatchGaming with 2 or 6 players, but does neither with 0
    // or 1. Kind 1 sends with 1 or 3 players, leaves m_bMatchGaming false and writes the trace.
    const struct {
        int kind;
        int players;
        bool sent;
        bool matchGaming;
        bool traced;
    } cases[] = {
        {0, 2, true, true, false},   {0, 6, true, true, false}, {0, 1, false, false, false},
        {0, 0, false, false, false}, {1, 1, true, false, true}, {1, 3, true, false, true},
    };
    for (const auto& c : cases) {
        // Packets, traces and the flag outlast a countdown. Left over from the case before, they
        // would be counted again or hide a flag that was not set.
        service.sent.clear();
        service.traces.clear();
        rule.m_bMatchGaming = false;
        SetRoomByte(kPlayers, c.players);
        rule.m_EffectMatchGameStartCount.Start(0, c.kind, service.systemTime);
        EXPECT_EQ(RunCountdown().size(), 10u);
        EXPECT_EQ(service.CountSent(PID_C2GAME_NOTIFY_MATCH_START_COUNT_END), c.sent ? 1 : 0)
            << c.kind << " " << c.players;
        EXPECT_EQ(rule.m_bMatchGaming, c.matchGaming) << c.kind << " " << c.players;
        EXPECT_EQ(service.Traced("다면 대전일때 딜러 선택 보냈음"), c.traced);
    }
}

TEST_F(MatchNotices, FramesAdvanceOnlyAfterMoreThanASecond) {
    SetRoomByte(kPlayers, 2);
    rule.m_EffectMatchGameStartCount.Start(1, 0, service.systemTime);  // the packet's start
    // Exactly 1,000 ms is too short. The draw at that moment does not restart the timer, so the
    // single ms added below completes the 1,001.
    Pass(1000);
    notices.DrawMatchStartCount();
    EXPECT_EQ(rule.m_EffectMatchGameStartCount.m_nFrame, 1);
    Pass(1);
    notices.DrawMatchStartCount();
    EXPECT_EQ(rule.m_EffectMatchGameStartCount.m_nFrame, 2);
    EXPECT_TRUE(sound.effects.empty());  // the sound belongs to frame 0
}

TEST_F(MatchNotices, ANegativeFrameDrawsNothingButAdvances) {
    // Frame -1 has no tile. Because drawing comes before the advance, the call that reaches frame
    // 0 still leaves the screen empty.
    rule.m_EffectMatchGameStartCount.Start(-1, 0, service.systemTime);
    Pass(1001);
    notices.DrawMatchStartCount();
    EXPECT_TRUE(images.tiles.empty());
    EXPECT_EQ(rule.m_EffectMatchGameStartCount.m_nFrame, 0);
}

TEST_F(MatchNotices, RecordLineWithTheSeatsMatchCounters) {
    SetRoomByte(kOption, 0x04);
    rule.m_bMatchGaming = true;
    rule.m_MyIndex = 2;
    Body user(160);
    // The record line takes its wins from offset 136 and its losses from offset 140 of the user
    // record, which goes into users[2] because m_MyIndex is 2.
    user.I32(136, 3).I32(140, 2);
    std::memcpy(rule.m_GameStatusHDM.users[2], user.bytes(), 160);
    notices.DrawMatchRecord();
    ASSERT_EQ(TilesOf(1500).size(), 1u);
    EXPECT_EQ(TilesOf(1500)[0].x, 346);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "매치게임 전적 : 3승 2패");
    EXPECT_EQ(texts[0].x, 367);
    EXPECT_EQ(texts[0].y, 413);
    EXPECT_EQ(texts[0].width, 282);
    EXPECT_EQ(texts[0].color, 0xFFC6C0CAu);
}

TEST_F(MatchNotices, RecordConditions) {
    // The board (tile 1500) and the text line are expected separately: the countdown, the status
    // notice and the leave confirm suppress only the text, while the other exceptions remove both.
    const struct {
        const char* name;
        void (*set)(CGameRuleHDM&);
        bool board;
        bool line;
    } cases[] = {
        {"plain", [](CGameRuleHDM&) {}, true, true},
        {"no match", [](CGameRuleHDM& r) { r.m_bMatchGaming = false; }, false, false},
        {"match over", [](CGameRuleHDM& r) { r.m_bMatchOver = true; }, false, false},
        {"match result", [](CGameRuleHDM& r) { r.m_bMatchResult = true; }, false, false},
        {"long turns", [](CGameRuleHDM& r) { r.m_GameStatusHDM.roomInfo[99] |= 0x08; }, false,
         false},
        {"countdown", [](CGameRuleHDM& r) { r.m_EffectMatchGameStartCount.Start(0, 0, 0); }, true,
         false},
        {"status", [](CGameRuleHDM& r) { r.m_bMatchStatus = true; }, true, false},
        {"leave confirm", [](CGameRuleHDM& r) { r.m_bLeaveConfirm = true; }, true, false},
    };
    for (const auto& c : cases) {
        // Every field a case may alter is put back first. The long turns case, for one, turns 0x04
        // into 0x0C, which would hide the board in all later cases.
        rule.m_GameStatusHDM.roomInfo[kOption] = 0x04;
        rule.m_bMatchGaming = true;
        rule.m_bMatchOver = rule.m_bMatchResult = rule.m_bMatchStatus = false;
        rule.m_bLeaveConfirm = false;
        rule.m_EffectMatchGameStartCount.Clear();
        c.set(rule);
        ClearDraws();
        notices.DrawMatchRecord();
        EXPECT_EQ(Drew(1500), c.board) << c.name;
        EXPECT_EQ(texts.size(), c.line ? 1u : 0u) << c.name;
    }
}

TEST_F(MatchNotices, EffectsInTheirOrder) {
    SetRoomByte(kOption, 0x04);
    SetRoomByte(kPlayers, 1);
    rule.m_bMatchGaming = true;
    rule.m_PokerStatus = POKER_STATUS_WAITING;
    rule.m_bMatchStatus = true;
    rule.m_bLeaveConfirm = true;
    notices.StartBlindNotice(100);
    notices.DrawMatchEffects(false);
    std::vector<int> ids = images.ids();
    std::vector<int> plain;
    // Only ids from 1500 up are compared. Tile 1500 is expected twice, so the whole sequence is
    // checked rather than the presence of each tile.
    for (int id : ids)
        if (id >= 1500) plain.push_back(id);
    EXPECT_EQ(plain, (std::vector<int>{1549, 1515, 1500, 1503, 1500, 1504}));
    ClearDraws();
    notices.DrawMatchEffects(true);  // the result board hides the waiting notice
    EXPECT_FALSE(Drew(1549));
}

TEST_F(MatchNotices, EnteringATableClearsTheMatchState) {
    // The state is set beforehand, so the expectations below can hold only if InitGameRule resets
    // it.
    rule.m_EffectMatchGameStartCount.Start(3, 0, service.systemTime);
    rule.m_bMatchStatus = rule.m_bMatchOver = true;
    rule.InitGameRule(false, false);
    EXPECT_FALSE(rule.m_EffectMatchGameStartCount.active);
    EXPECT_FALSE(rule.m_bMatchStatus);
    EXPECT_FALSE(rule.m_bMatchOver);
}

}  // namespace
