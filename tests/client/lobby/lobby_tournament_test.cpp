// The tournament and match-game messages of the lobby: the state table, the join answer, the
// prize and the match-game notices.
#include <gtest/gtest.h>

#include <string>

#include "core/widgets/ui_list_view.h"
#include "lobby/tournament_state.h"
#include "lobby_fixture.h"
#include "platform/font.h"

namespace {

using namespace lobby_test;

// Builds the 9-byte body: the fee in bytes 0 to 7 and the state in the single byte 8.
Body Status(std::int64_t entryFee, int state) {
    Body b(9);
    b.I64(0, entryFee).I8(8, state);
    return b;
}

// The 3 and the 9 are the server and channel IDs that the lobby reports after a successful join.
// The name starts at byte 8 and must end before the money at byte 40.
Body TournamentJoin(int result, std::int64_t money) {
    Body b(48);
    b.I32(0, result).I16(4, 3).I16(6, 9).Text(8, "Tourney").I64(40, money);
    return b;
}

Body Prize(std::int64_t prize, int place) {
    Body b(12);
    b.I64(0, prize).I32(8, place);
    return b;
}

// The status takes four bytes, which lets a test put a value above 255 in it.
Body MatchGame(int status, int minutes, std::int64_t fee) {
    Body b(16);
    b.I32(0, status).I32(4, minutes).I64(8, fee);
    return b;
}

class LobbyTournament : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        lobby.SetChatFont(&font);
        // The money of 1000 is the starting point of the sums below.
        EnterChannel(1000);
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < lobby.GetChatList()->GetRowCount(); ++i) {
            rows.emplace_back(lobby.GetChatList()->GetRow(i)->GetItem(0)->m_szText);
        }
        return rows;
    }
    // Narrow enough that each notice stays on one row, so Rows() returns whole messages.
    plat::FixedWidthFont font{1};
};

TEST_F(LobbyTournament, StatusRunsTheStateTable) {
    struct Case {
        int state;
        std::vector<std::uint32_t> sent;
        int messageType;
    };
    // The cases run in this order on one lobby, and the message type is not reset between them.
    // State 5 expects the same type that state 1 has just raised, so moving a row can change what
    // is seen.
    const Case cases[] = {
        {3, {PID_C2GAME_REQUEST_TOURNAMENT_JOIN}, -1},
        {0, {}, kTXMessageNotice},
        {1, {}, kTXMessageEntryFee},
        {5, {PID_C2GAME_REQUEST_TOURNAMENT_JOIN}, kTXMessageEntryFee},
        {6, {}, kTXMessageText},
        {7, {}, kTXMessageText},
    };
    for (const Case& c : cases) {
        // The fee differs with the state, for example 503 for state 3, so a value left over from
        // an earlier case would be noticed.
        Feed(PID_GAME2C_NOTIFY_TOURNAMENT_STATUS, Status(500 + c.state, c.state));
        EXPECT_EQ(SentIds(), c.sent) << c.state;
        EXPECT_EQ(lobby.GetTournamentMessageType(), c.messageType) << c.state;
        EXPECT_EQ(lobby.GetUserInfo().m_TournamentState, c.state);
        EXPECT_EQ(lobby.GetTournamentBlock().m_EntryFee, 500 + c.state);
    }
}

// Joined while the entry fee is due: the fee leaves both the own record and the panel copy.
TEST_F(LobbyTournament, JoinTakesTheEntryFeeFromBothRecords) {
    Feed(PID_GAME2C_NOTIFY_TOURNAMENT_STATUS, Status(300, 1));
    // Drops earlier packets, so that the list below holds only what the join answer causes.
    Sent();
    Feed(PID_GAME2C_RESPOND_TOURNAMENT_JOIN, TournamentJoin(1, 7000));
    // 1000 less the fee of 300. The 7000 in the answer is tournament money and is kept apart from
    // it.
    EXPECT_EQ(lobby.GetUserInfo().m_Money, 700);
    EXPECT_EQ(lobby.GetPanelInfo().m_Money, 700);
    EXPECT_EQ(lobby.GetUserInfo().m_TournamentState, 5);
    EXPECT_EQ(lobby.GetUserInfo().m_TournamentMoney, 7000);
    EXPECT_EQ(lobby.GetPanelInfo().m_TournamentMoney, 7000);
    // The entry fee also becomes this stake.
    EXPECT_EQ(lobby.GetStakes()[1], 300);
    EXPECT_TRUE(lobby.IsTournamentChannel());
    EXPECT_EQ(lobby.GetServerID(), 3);
    EXPECT_EQ(lobby.GetChannelID(), 9);
    EXPECT_STREQ(lobby.GetChannelName(), "Tourney");
    EXPECT_EQ(SentIds(), (std::vector<std::uint32_t>{PID_C2GAME_REQUEST_ENTER_WAITING_ROOM,
                                                     PID_C2GAME_REQUEST_ROOM_INFO}));
    EXPECT_FALSE(lobby.IsControlShown(15052));
    EXPECT_TRUE(lobby.IsControlShown(15053));
    EXPECT_TRUE(shown.empty());
}

TEST_F(LobbyTournament, JoinOfAnEliminatedPlayerSaysSo) {
    Feed(PID_GAME2C_NOTIFY_TOURNAMENT_STATUS, Status(300, 3));
    Feed(PID_GAME2C_RESPOND_TOURNAMENT_JOIN, TournamentJoin(1, 7000));
    // In state 3 no fee is due, so the money stays at 1000 even though the join's result is 1.
    EXPECT_EQ(lobby.GetUserInfo().m_Money, 1000);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "토너먼트에 탈락하여 더 이상 \n 게임방에 참가하실 수 없습니다."}));
}

TEST_F(LobbyTournament, RefusedJoinsNameTheirMessage) {
    struct Case {
        int result;
        int messageType;
    };
    const Case cases[] = {{-10, kTXMessageFeeBalance},
                          {-11, kTXMessageText},
                          {-12, kTXMessageNotice},
                          {-13, kTXMessageNotice}};
    for (const Case& c : cases) {
        Feed(PID_GAME2C_RESPOND_TOURNAMENT_JOIN, TournamentJoin(c.result, 7000));
        EXPECT_EQ(lobby.GetTournamentMessageType(), c.messageType) << c.result;
        // The answer carries a server, a channel and 7000 of tournament money even when it
        // refuses, and none of it may be taken over.
        EXPECT_FALSE(lobby.IsTournamentChannel());
        EXPECT_EQ(lobby.GetUserInfo().m_TournamentMoney, 0);
    }
}

TEST_F(LobbyTournament, PrizeAddsTheMoneyAndAsksForTheOwnRecord) {
    Feed(PID_GAME2C_NOTIFY_TOURNAMENT_STATUS, Status(300, 5));
    Sent();
    Feed(PID_GAME2C_NOTIFY_TOURNAMENT_PRIZE, Prize(5000, 1));
    // 1000 plus the prize of 5000. The status fed above names a fee of 300, but a status alone
    // takes no money.
    EXPECT_EQ(lobby.GetUserInfo().m_Money, 6000);
    EXPECT_EQ(lobby.GetPanelInfo().m_Money, 6000);
    EXPECT_EQ(lobby.GetUserInfo().m_TournamentState, 0);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, PID_C2S_REQUEST_USER_INFO);
    // Four zero bytes ask for the player's own record.
    EXPECT_EQ(sent[0].body, Bytes(4, 0));
    EXPECT_EQ(lobby.GetTournamentMessageType(), -1) << "the winner gets no pop-up";
    // Any pop-up type seen here comes from this second prize, because the check above found none
    // after first place.
    Feed(PID_GAME2C_NOTIFY_TOURNAMENT_PRIZE, Prize(100, 2));
    EXPECT_EQ(lobby.GetTournamentMessageType(), kTXMessagePrize);
}

TEST_F(LobbyTournament, MatchGameStatusNoticesByMinutes) {
    Feed(PID_GAME2C_NOTIFY_MATCH_GAME_STATUS, MatchGame(1, 11, 300));
    // Eleven minutes are too early for a notice, yet the fee and the status are stored all the
    // same.
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(lobby.GetTournamentBlock().m_MatchGameFee, 300);
    EXPECT_EQ(lobby.GetTournamentBlock().m_MatchGameStatus, 1);
    Feed(PID_GAME2C_NOTIFY_MATCH_GAME_STATUS, MatchGame(1, 5, 300));
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "[Match Game] 매치게임 참가 제한 시간이 5분 남았습니다.",
                          "[Match Game] 참가를 희망하시는 분들은 서둘러 매치게임방으로 "
                          "입장하시기 바랍니다."}));
    // The low byte of 0x102 is 2, and the lobby acts on it as status 2. Five minutes bring no new
    // rows with this status, so the count stays at 2, while the new fee of 400 is still stored.
    Feed(PID_GAME2C_NOTIFY_MATCH_GAME_STATUS, MatchGame(0x102, 5, 400));
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_EQ(lobby.GetTournamentBlock().m_MatchGameStatus, 0) << "status 2 goes back to 0";
    EXPECT_EQ(lobby.GetTournamentBlock().m_MatchGameFee, 400);
}

}  // namespace
