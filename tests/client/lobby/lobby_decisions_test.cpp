// The lobby's small decisions: periodic requests, invitation refusals, match-game notices,
// the tournament state table and what a game's end tells on the way back.
#include <gtest/gtest.h>

#include <climits>

#include "core/net/packet_ids.h"
#include "core/util/match_game_notice.h"
#include "lobby/game_end_result.h"
#include "lobby/invite_answer.h"
#include "lobby/lobby_refresh.h"
#include "lobby/tournament_state.h"

namespace {

// An interval counts as passed only when more than the interval lies between `now` and `last`.
// Modes 0 and 1 turn due after 8000 and mode 2 after 12000, so the rows sit on both sides of each
// limit: 8000 gives None, 8001 gives RoomInfo. Mode 3 asks for nothing however long it waits.
TEST(PeriodicRequest, ByModeAndTimePassed) {
    using R = PeriodicRequest;
    struct Case {
        int mode;
        int now;
        int last;
        R due;
    };
    // In the wrapped rows INT_MIN follows INT_MAX by one step, so INT_MIN + 7000 lies 1000 + 1 +
    // 7000 = 8001 after INT_MAX - 1000 and is due, while INT_MIN + 6000 gives 7001 and is not. A
    // plain signed subtraction would overflow here.
    const Case cases[] = {
        {0, 8000, 0, R::None},
        {0, 8001, 0, R::RoomInfo},
        {1, 8000, 0, R::None},
        {1, 8001, 0, R::RoomInfo},
        {1, 20000, 12000, R::None},
        {1, 20001, 12000, R::RoomInfo},
        {2, 8001, 0, R::None},
        {2, 12000, 0, R::None},
        {2, 12001, 0, R::Alive},
        {0, 12001, 0, R::RoomInfo},
        {3, 50000, 0, R::None},
        // The frame clock wraps: the difference still counts.
        {1, INT_MIN + 7000, INT_MAX - 1000, R::RoomInfo},
        {1, INT_MIN + 6000, INT_MAX - 1000, R::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DuePeriodicRequest(c.mode, c.now, c.last), c.due)
            << c.mode << " " << c.now << " " << c.last;
    }
}

// The flags are tested in a fixed order and the first match picks the text: 0x04 before 0x10, 0x10
// before 0x20, 0x20 before 0x40. So 0x14 says the channel is full, and 0x30 that the user has
// logged out. With no flag set the grade is blamed; rows with 0x01 or 0x02 expect null, meaning no
// refusal.
TEST(InviteAnswer, RefusalsInTheirOrder) {
    const char* grade = "You can't accept that inviting. Your grade is not proper.";
    const char* full = "You can't accept that inviting. The channel is full.";
    const char* gone = "The user who you invited has logged out";
    const char* same = "The user WHo you invited is in the same wating room.";
    const char* move = "You can't move to him you invited.";
    struct Case {
        int flags;
        const char* text;
    };
    const Case cases[] = {
        {0x00, grade},   {0x04, full},    {0x14, full},    {0x10, gone},
        {0x30, gone},    {0x20, same},    {0x60, same},    {0x40, move},
        {0x01, nullptr}, {0x81, nullptr}, {0x02, nullptr},
    };
    // A failure prints the flags in decimal, so the row 0x14 is reported as 20.
    for (const Case& c : cases) {
        const char* text = InviteRefusalText(c.flags);
        if (c.text == nullptr) {
            EXPECT_EQ(text, nullptr) << c.flags;
        } else {
            EXPECT_STREQ(text, c.text) << c.flags;
        }
    }
}

// Only status 1 with at most 10 minutes left gives notices in these rows. Up to 5 minutes the
// countdown comes with the closing call; from 6 to 10 the start is announced together with the
// time until entry closes. The empty braces at 11 minutes expect default notices.
TEST(MatchGameNotice, ByMinutesLeft) {
    const std::string closing =
        "참가를 희망하시는 분들은 서둘러 매치게임방으로 입장하시기 바랍니다.";
    const std::string started = "매치게임이 시작되었습니다.";
    struct Case {
        int status;
        int minutes;
        MatchGameNotices notices;
    };
    const Case cases[] = {
        {1, 5, {{"매치게임 참가 제한 시간이 5분 남았습니다.", closing}, true}},
        {1, 1, {{"매치게임 참가 제한 시간이 1분 남았습니다.", closing}, true}},
        {1,
         6,
         {{started,
           "6분 후 매치게임 게임방 입장이 제한되오니 참가하실 분들은 매치게임방으로 "
           "입장하시기 바랍니다."},
          true}},
        {1,
         10,
         {{started,
           "10분 후 매치게임 게임방 입장이 제한되오니 참가하실 분들은 매치게임방으로 "
           "입장하시기 바랍니다."},
          true}},
        {1, 11, {}},
        {0, 5, {}},
        {2, 5, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchGameStatusNotices(c.status, c.minutes), c.notices)
            << c.status << " " << c.minutes;
    }
}

// Each step carries a message or a packet, not both: a message row has packet 0, a packet row has
// kNoMessage. The click matters in state 0, where a single click shows the notice and a double
// click asks to enter. States outside 0 to 6 do nothing.
TEST(TournamentState, ActionByState) {
    constexpr int none = TournamentStateStep::kNoMessage;
    struct Case {
        int state;
        bool doubleClick;
        TournamentStateStep step;
    };
    const Case cases[] = {
        {0, false, {kTXMessageNotice, 0}},
        {0, true, {none, PID_C2GAME_REQUEST_TOURNAMENT_ENTER}},
        {1, false, {kTXMessageEntryFee, 0}},
        {2, true, {kTXMessageWait, 0}},
        {3, false, {none, PID_C2GAME_REQUEST_TOURNAMENT_JOIN}},
        {5, true, {none, PID_C2GAME_REQUEST_TOURNAMENT_JOIN}},
        {4, false, {kTXMessageFeeBalance, 0}},
        {6, false, {kTXMessageText, 0}},
        {7, false, {}},
        {-1, true, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TournamentStateAction(c.state, c.doubleClick), c.step)
            << c.state << " " << c.doubleClick;
    }
}

// The same reason can mean different things by kind: reason 2 is a ban for kind 1 but a lost half
// fee for kind 0, and reasons 4 and 5 act for kind 1 alone. A tournament channel drops the pop-up
// for reasons 1, 2 and 10 but keeps the notice or acknowledgement, while reason 22 there does
// nothing at all.
TEST(GameEndResult, ByKindReasonAndChannel) {
    using N = GameEndNotice;
    // The last value of a decision is a pop-up number or this constant. Zero is a number too, so a
    // row that wants no pop-up has to say so.
    constexpr int none = GameEndDecision::kNoPopUp;
    struct Case {
        int kind;
        int reason;
        bool tournament;
        GameEndDecision decision;
    };
    const Case cases[] = {
        {0, 0, false, {}},
        {1, 0, false, {}},
        {1, 1, false, {N::Win, false, 0, 0}},
        {1, 1, true, {N::Win, false, 0, none}},
        {0, 1, false, {N::None, false, 0, 0}},
        {1, 2, false, {N::BannedForBetMoney, false, 0, 0}},
        {0, 2, false, {N::HalfEntryFeeLost, false, 0, 0}},
        {0, 2, true, {N::HalfEntryFeeLost, false, 0, none}},
        {1, 4, false, {N::None, true, 0, none}},
        {0, 4, false, {}},
        {1, 5, false, {N::None, false, PID_C2S_NOTIFY_GAME_END_ACK, none}},
        {0, 5, false, {}},
        {1, 6, false, {N::None, false, PID_C2S_NOTIFY_GAME_END_ACK, 0}},
        {1, 10, false, {N::None, false, PID_C2GAME_NOTIFY_TOURNAMENT_END_ACK, 0}},
        {1, 10, true, {N::None, false, PID_C2GAME_NOTIFY_TOURNAMENT_END_ACK, none}},
        {1, 19, false, {N::None, false, 0, 0}},
        {1, 20, false, {}},
        {1, 21, false, {N::None, false, 0, 1}},
        {1, 22, false, {N::None, false, 0, 2}},
        {1, 22, true, {}},
        {1, 23, false, {}},
        {1, -3, false, {N::None, false, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecideGameEndResult(c.kind, c.reason, c.tournament), c.decision)
            << c.kind << " " << c.reason << " " << c.tournament;
    }
}

}  // namespace
