// The waiting room fills and shows its tournament pop-ups: the state table's messages, the
// entrance after a join, the advancement, the final result, the placing, the match-game
// refusal, the notice button, and the passage to a table that closes the entrance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/tournament/tx_lobby_data.h"
#include "lobby/tournament_state.h"
#include "tx_fixture.h"

namespace {

using lobby_test::Body;
using tx_test::TXFixture;

// Feeds hand-built packet bodies to the lobby and reads back which pop-up opened, its type, texts,
// amounts and close result. Most tests first feed a channel join, because the tournament block in
// it supplies texts and amounts to later pop-ups and its phase picks the advancement pop-up. The
// pop-ups belong to one set held by the lobby, so a second message reuses the same object and must
// replace what the first left there. BuildTXAdvance and BuildTXResult are also called directly to
// check single fields, and a stub table records when the entrance closes.
constexpr int kBlock = JoinChannelAnswer::kTournamentOffset;

// A channel join answer with a tournament block and the tournament's phase.
Body ChannelWithTournament(int phase) {
    Body b = lobby_test::JoinAnswer(1, 1, 2, "Cup");
    // Offsets count from the start of the block: texts up to 384, then four 64-bit amounts, eight
    // bytes apart, from 448. The amounts all differ, so a read from the wrong offset shows up; the
    // 900 at 472, for instance, is the fee expected in the match-game message.
    b.Text(kBlock + 0, "Weekly cup")
        .Text(kBlock + 64, "Entrance")
        .Text(kBlock + 128, "Message text")
        .Text(kBlock + 256, "12/19  20:00  Cup one  진행")
        .Text(kBlock + 320, "12/20  20:00  Cup two  대기")
        .Text(kBlock + 384, "12/21  20:00  Cup three  종료")
        .I64(kBlock + 448, 300)
        .I64(kBlock + 456, 4000)
        .I64(kBlock + 464, 20)
        .I64(kBlock + 472, 900)
        .I8(JoinChannelAnswer::kTournamentStatusOffset, phase);
    return b;
}

// Six names of 33 bytes fill 0 to 197, the 16-bit place follows at 198, and the six 64-bit amounts
// run from 200 to 247. The amounts fall from 6000 to 1000, so each row can be recognised.
Body Advance(int place, bool advanced) {
    Body b(TournamentAdvanceNotice::kSize);
    for (int i = 0; i < 6; ++i) {
        b.Text(33 * i, "player" + std::to_string(i + 1));
        b.I64(200 + 8 * i, 6000 - 1000 * i);
    }
    b.I16(198, place).I64(248, 125000).I8(256, advanced ? 1 : 0);
    return b;
}

class TXLobby : public TXFixture {
protected:
    // The lobby keeps the block and phase from this join, and the messages fed afterwards draw on
    // them.
    void InTournament(int phase) {
        Feed(PID_GAME2C_RESPOND_JOIN, ChannelWithTournament(phase));
        Sent();
    }
    CTXMessage& Message() { return PopUps().message; }
};

TEST_F(TXLobby, TheStateTableShowsItsMessagesWithTheBlocksTexts) {
    InTournament(3);
    // A status body is a 64-bit amount followed by one state byte at offset 8. State 0 leads to
    // the no-tournament message, 4 to the lacking fee and 1 to the join question.
    Feed(PID_GAME2C_NOTIFY_TOURNAMENT_STATUS, Body(9).I64(0, 300).I8(8, 0));
    ASSERT_TRUE(Message().IsShown());
    EXPECT_EQ(Message().m_nMessageType, CTXMessage::kNoTournament);
    // GetData is stored in a local copy, so it has to be read again after each later message.
    CTXPopUpData data = Message().GetData();
    EXPECT_EQ(FieldText(data.m_szTexts[0]), "진행중인 토너먼트가 없어 입장하실 수 없습니다.");
    EXPECT_EQ(FieldText(data.m_szTexts[1]), "12/19  20:00  Cup one  진행");
    EXPECT_EQ(FieldText(data.m_szTexts[3]), "12/21  20:00  Cup three  종료");

    Feed(PID_GAME2C_NOTIFY_TOURNAMENT_STATUS, Body(9).I64(0, 300).I8(8, 4));
    EXPECT_EQ(Message().m_nMessageType, CTXMessage::kEntryFeeLacking);
    data = Message().GetData();
    EXPECT_EQ(FieldText(data.m_szTexts[1]), "Message text");
    EXPECT_EQ(data.m_Amount1, 20);
    EXPECT_EQ(data.m_Amount2, 300);

    Feed(PID_GAME2C_NOTIFY_TOURNAMENT_STATUS, Body(9).I64(0, 450).I8(8, 1));
    EXPECT_EQ(Message().m_nMessageType, CTXMessage::kJoinQuestion);
    // The 450 comes from the status packet; the block holds 300, which shows that the packet's
    // amount is used for this question.
    EXPECT_EQ(Message().GetData().m_Amount1, 450);
    EXPECT_EQ(FieldText(Message().GetData().m_szTexts[1]),
              "토너먼트는 모두 동일한 금액을 가지고 참가하게 되며,");
    EXPECT_TRUE(core.IsBusy());
}

TEST_F(TXLobby, TheJoinQuestionOfTheChampionshipNamesNoFee) {
    Body channel = ChannelWithTournament(3);
    // A 2 in this byte of the block selects the championship wording. It has to be written before
    // the body is fed, which is why InTournament is not used here.
    channel.I8(kBlock + 482, 2);
    Feed(PID_GAME2C_RESPOND_JOIN, channel);
    lobby.ShowTXMessage(CTXMessage::kJoinQuestion);
    EXPECT_EQ(FieldText(Message().GetData().m_szTexts[1]),
              "토너먼트 최강자전은 참가비가 필요하지 않으며,");
    EXPECT_EQ(FieldText(Message().GetData().m_szTexts[2]),
              "탈락시 재참가 기회가 제공되지 않습니다.");
}

TEST_F(TXLobby, AJoinedTournamentShowsTheWaitingEntranceInPlaceOfTheNotice) {
    InTournament(3);
    lobby.ShowTournamentWarning();
    ASSERT_TRUE(PopUps().warning.IsShown());
    Feed(PID_GAME2C_NOTIFY_TOURNAMENT_STATUS, Body(9).I64(0, 300).I8(8, 5));
    Feed(PID_GAME2C_RESPOND_TOURNAMENT_JOIN,
         Body(48).I32(0, 1).I16(4, 3).I16(6, 9).Text(8, "Cup").I64(40, 7000));
    EXPECT_FALSE(PopUps().warning.IsShown());
    CTXStartEx& startEx = PopUps().startEx;
    ASSERT_TRUE(startEx.IsShown());
    EXPECT_EQ(startEx.m_nMessageType, CTXStartEx::kTypeWaiting);
    const CTXStartExData data = startEx.GetData();
    EXPECT_EQ(FieldText(data.m_szTexts[0]), "Entrance");
    EXPECT_EQ(FieldText(data.m_szTexts[1]), "Message text");
    EXPECT_EQ(data.m_Amount1, 300);
    // 4000 is the block's second amount; the 7000 carried by the join response appears in neither
    // amount.
    EXPECT_EQ(data.m_Amount2, 4000);
    // Shown since the start: the next channel join forgets the own tournament state.
    EXPECT_FALSE(startEx.IsNeverShown());
    Feed(PID_GAME2C_RESPOND_JOIN, ChannelWithTournament(3));
    EXPECT_EQ(lobby.GetUserInfo().m_TournamentState, 0);
}

// The counterpart of the test above: the status arrives first and no entrance has been shown, so
// the channel join leaves the 6 alone.
TEST_F(TXLobby, AChannelJoinKeepsTheTournamentStateWhileNoEntranceWasShown) {
    Feed(PID_GAME2C_NOTIFY_TOURNAMENT_STATUS, Body(9).I64(0, 300).I8(8, 6));
    Feed(PID_GAME2C_RESPOND_JOIN, ChannelWithTournament(3));
    EXPECT_EQ(lobby.GetUserInfo().m_TournamentState, 6);
}

struct AdvanceCase {
    const char* name;
    int phase;
    bool advanced;
    bool final;
};

class TXLobbyAdvance : public TXLobby, public testing::WithParamInterface<AdvanceCase> {};

TEST_P(TXLobbyAdvance, ShowsThePhasesPopUpWithTheHighlightedPlaceAndTheSixLeaders) {
    const AdvanceCase& c = GetParam();
    InTournament(c.phase);
    Feed(PID_S2C_NOTIFY_TOURNAMENT_ADVANCE, Advance(12, c.advanced));
    // The casts give both arms of the conditional the same base type, so one test body can serve
    // both pop-ups and also check that the other one stayed closed.
    CTXAdvancePopUp& shownPopUp = c.final ? static_cast<CTXAdvancePopUp&>(PopUps().final)
                                          : static_cast<CTXAdvancePopUp&>(PopUps().elimination);
    CTXAdvancePopUp& other = c.final ? static_cast<CTXAdvancePopUp&>(PopUps().elimination)
                                     : static_cast<CTXAdvancePopUp&>(PopUps().final);
    ASSERT_TRUE(shownPopUp.IsShown());
    EXPECT_FALSE(other.IsShown());
    EXPECT_EQ(shownPopUp.GetDataSize(), CTXAdvanceData::kSize);
    CTXRankList& list = shownPopUp.GetRankList();
    ASSERT_EQ(list.itemCount(), 6);
    // The item data points at the list's own copy of a row. Those copies go away with the rows, so
    // first and last must not be read after the second message below.
    const auto* first = reinterpret_cast<const CTXRankItem*>(list.itemData(0));
    const auto* last = reinterpret_cast<const CTXRankItem*>(list.itemData(5));
    EXPECT_STREQ(first->m_szID, "player1");
    // The packet has no rank for each leader; the expected rank is the row's position plus one.
    EXPECT_EQ(first->m_nRank, 1);
    EXPECT_EQ(first->m_Money, 6000);
    EXPECT_STREQ(last->m_szID, "player6");
    EXPECT_EQ(last->m_nRank, 6);

    // A second message closes the first window and shows only its own six rows.
    Feed(PID_S2C_NOTIFY_TOURNAMENT_ADVANCE, Advance(3, c.advanced));
    EXPECT_EQ(shownPopUp.GetCloseResult(), CTXPopUp::kResultOk);
    EXPECT_EQ(list.itemCount(), 6);
    // The copies are counted apart from the rows because old copies could outlive their rows; 12
    // here would mean the first message's six were kept.
    EXPECT_EQ(list.GetCopyCount(), 6);
}

// Phase 5 opens the elimination pop-up and phase 8 the final one. Each is run with both values of
// the advanced flag, which must not change the choice.
INSTANTIATE_TEST_SUITE_P(Phases, TXLobbyAdvance,
                         testing::Values(AdvanceCase{"SemiFinalAdvanced", 5, true, false},
                                         AdvanceCase{"SemiFinalOut", 5, false, false},
                                         AdvanceCase{"FinalAdvanced", 8, true, true},
                                         AdvanceCase{"FinalOut", 8, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TXLobby, AnAdvancementOutsideTheSemiFinalAndTheFinalShowsNothing) {
    InTournament(3);
    Feed(PID_S2C_NOTIFY_TOURNAMENT_ADVANCE, Advance(2, true));
    EXPECT_FALSE(PopUps().elimination.IsShown());
    EXPECT_FALSE(PopUps().final.IsShown());
    EXPECT_FALSE(core.IsBusy());
}

TEST_F(TXLobby, TheAdvancementsTitleAndHighlightFollowThePhaseAndThePlace) {
    // The body starts all zero, so writing one char at 198 sets the low byte of the little-endian
    // 16-bit place and leaves its high byte zero.
    char body[TournamentAdvanceNotice::kSize] = {};
    body[198] = 12;
    body[256] = 1;
    const std::optional<TXAdvance> semi = BuildTXAdvance(body, 5);
    ASSERT_TRUE(semi);
    EXPECT_EQ(FieldText(semi->data.m_szTitle),
              "세미 파이널 칩 보유순위 12등으로 세미 파이널에 진출하셨습니다.");
    // The numbers fit a count from one with two bytes to a Hangul syllable. The words before 칩
    // take 4 + 1 + 6 + 1 = 12 bytes, so it starts at 13. From there "칩 보유순위 " takes 12 bytes, the
    // place 2 and 등 2, which makes the last highlighted byte 13 + 13 + 2 = 28.
    EXPECT_EQ(semi->data.m_nHighlightStart, 13);
    EXPECT_EQ(semi->data.m_nHighlightEnd, 13 + 13 + 2);
    body[256] = 0;
    body[198] = 7;
    const std::optional<TXAdvance> final = BuildTXAdvance(body, 8);
    ASSERT_TRUE(final);
    EXPECT_TRUE(final->final);
    EXPECT_EQ(FieldText(final->data.m_szTitle),
              "파이널 칩 보유순위 7등으로 최종 결승전 진출에 실패하셨습니다.");
    // The shorter opening word takes 6 + 1 = 7 bytes, so the highlight starts at 8; the place has
    // one digit, so it ends at 8 + 13 + 1 = 22.
    EXPECT_EQ(final->data.m_nHighlightStart, 8);
    EXPECT_EQ(final->data.m_nHighlightEnd, 8 + 13 + 1);
    // Phases other than the semi-final and the final yield an empty optional, so callers have to
    // test the result before using it.
    EXPECT_FALSE(BuildTXAdvance(body, 3));
}

TEST_F(TXLobby, TheRankListFreesItsCopiesWithItsRowsWhenItCloses) {
    InTournament(5);
    Feed(PID_S2C_NOTIFY_TOURNAMENT_ADVANCE, Advance(1, true));
    CTXElimination& popUp = PopUps().elimination;
    ASSERT_EQ(popUp.GetRankList().GetCopyCount(), 6);
    // The OK area is taken from the pop-up's own layout, so the test follows the button if it
    // moves.
    Click(popUp, Centre(CTXElimination::kLayout.okButton));
    EXPECT_FALSE(popUp.IsShown());
    EXPECT_EQ(popUp.GetRankList().itemCount(), 0);
    EXPECT_EQ(popUp.GetRankList().GetCopyCount(), 0);
}

// A final result whose texts fill their fields to the last byte, without a NUL.
Body FullResult(int page) {
    Body b(TournamentResultNotice::kSize);
    for (int i = 0; i < 6; ++i) {
        // Each row gets its own letter, lower case for names and upper case for row texts, so text
        // running over from a neighbouring field would be visible in the result.
        b.Text(33 * i, std::string(33, static_cast<char>('a' + i)));
        b.Text(344 + 24 * i, std::string(24, static_cast<char>('A' + i)));
        b.I64(584 + 8 * i, 1000000 * (6 - i));
    }
    b.I16(340, 48).I8(342, page).I8(343, 3);
    b.Text(632, std::string(32, 'x'));
    b.Text(664, std::string(64, 'T'));
    b.I32(728, 1500).I32(732, 20).I32(736, 40).I32(740, 12);
    return b;
}

TEST_F(TXLobby, TheFinalResultFillsTheStatusPopUpWithEveryTextBoundedByItsField) {
    InTournament(8);
    Feed(PID_S2C_NOTIFY_TOURNAMENT_RESULT, FullResult(CTXStatus::kPagePlaying));
    CTXStatus& status = PopUps().status;
    ASSERT_TRUE(status.IsShown());
    EXPECT_EQ(status.m_nPage, CTXStatus::kPagePlaying);
    EXPECT_EQ(status.GetDataSize(), CTXStatusData::kSize);

    // The temporary body lives until the end of this full expression, long enough for the call; a
    // pointer to its bytes must not be kept beyond it.
    const TXResult result = BuildTXResult(reinterpret_cast<const char*>(FullResult(2).bytes.data()),
                                          lobby.GetTournamentBlock());
    const CTXStatusData& d = result.data;
    EXPECT_EQ(d.m_nHeadCount, 12);
    EXPECT_EQ(d.m_nSecondHeadCount, 48);
    EXPECT_EQ(d.m_nAllowedTimes, 3);
    // The 33 bytes sent come back as 32, the last one being dropped, while the 24-byte row text
    // and the 64-byte title below come back whole.
    EXPECT_EQ(FieldText(d.m_szIDs[0]), std::string(32, 'a'));
    EXPECT_EQ(FieldText(d.m_szIDs[5]), std::string(32, 'f'));
    EXPECT_EQ(FieldText(d.m_szRowTexts[1]), std::string(24, 'B'));
    // The first prize joins the amount, grouped by thousands, with the extra text from offset 632.
    // The sixth shows its amount alone.
    EXPECT_EQ(FieldText(d.m_szPrizeTexts[0]), "$6,000,000 + " + std::string(32, 'x'));
    EXPECT_EQ(FieldText(d.m_szPrizeTexts[5]), "$1,000,000");
    EXPECT_EQ(FieldText(d.m_szPlayingTitle), std::string(64, 'T'));
    EXPECT_EQ(d.m_nAmount, 1500);
    EXPECT_EQ(d.m_nPairFirst, 20);
    EXPECT_EQ(d.m_nPairSecond, 40);
    // The product text, the third line and the entry fee come from the channel's stored block, not
    // from the result packet, so BuildTXResult needs both.
    EXPECT_EQ(FieldText(d.m_szProductText), "Weekly cup");
    EXPECT_EQ(FieldText(d.m_szThirdLine), "Message text");
    EXPECT_EQ(d.m_EntryFee, 300);

    // A second result closes the first window before it shows the new one.
    Feed(PID_S2C_NOTIFY_TOURNAMENT_RESULT, FullResult(CTXStatus::kPageInformation));
    EXPECT_EQ(status.GetCloseResult(), CTXPopUp::kResultOk);
    EXPECT_EQ(status.m_nPage, CTXStatus::kPageInformation);
    EXPECT_TRUE(status.IsShown());
}

// Each body is one byte short of its notice. Phase 5 matters here, since in a phase without an
// advancement pop-up nothing would open at any length.
TEST_F(TXLobby, ShortTournamentMessagesAreDropped) {
    InTournament(5);
    Feed(PID_S2C_NOTIFY_TOURNAMENT_ADVANCE, Body(TournamentAdvanceNotice::kSize - 1));
    Feed(PID_S2C_NOTIFY_TOURNAMENT_RESULT, Body(TournamentResultNotice::kSize - 1));
    EXPECT_FALSE(PopUps().elimination.IsShown());
    EXPECT_FALSE(PopUps().status.IsShown());
    EXPECT_FALSE(core.IsBusy());
}

TEST_F(TXLobby, AClosedMatchGameRoomShowsTheEntryTimeMessageWithTheMatchGameFee) {
    InTournament(0);
    // The refusal carries the refused request's id at 0 and the reason at 4; the fee shown is not
    // in it and comes from the block.
    Feed(PID_GAME2C_NOTIFY_IMPOSSIBLE,
         Body(12).I32(0, PID_C2GAME_REQUEST_JOIN_ROOM).I32(4, kRefusedMatchGame));
    ASSERT_TRUE(Message().IsShown());
    EXPECT_EQ(Message().m_nMessageType, CTXMessage::kMatchGameEntryOver);
    EXPECT_EQ(Message().GetData().m_Amount1, 900);
}

TEST_F(TXLobby, ATournamentEndOnTheWayBackShowsTheEliminationThatEndsTheClient) {
    InTournament(3);
    // The result has to be stored before ShowGameEndResult, which takes no argument and works from
    // what the lobby holds.
    lobby.SetLastGameResult({1, 4, 0, {}});
    lobby.ShowGameEndResult();
    ASSERT_TRUE(Message().IsShown());
    EXPECT_EQ(Message().m_nMessageType, CTXMessage::kEliminatedQuit);
    // Text 0 is the message itself and texts 1 to 3 are the three schedule lines, so index 2 is
    // the second cup.
    EXPECT_EQ(FieldText(Message().GetData().m_szTexts[2]), "12/20  20:00  Cup two  대기");
    EXPECT_EQ(FieldText(Message().GetData().m_szTexts[0]),
              "Corvantile 토너먼트에서 탈락하였습니다.");
}

TEST_F(TXLobby, TheWaitingTitleIsSteppedOnlyWhileTheWaitingEntranceIsShown) {
    std::uint32_t now = 1000;
    // The clock reads now by reference, so the loop moves time simply by adding to it: the ticks
    // fall at 1000, 3000 and 5000. The question type is shown, so the title counter must stay at 0
    // however much time passes.
    plat::ScopedClockOverride clock([&now] { return now; });
    CTXStartEx& startEx = PopUps().startEx;
    startEx.m_nMessageType = CTXStartEx::kTypeQuestion;
    lobby.ShowTXPopUp(startEx);
    for (int i = 0; i < 3; ++i, now += 2000) lobby.OnTick();
    EXPECT_EQ(startEx.GetTitleCounter(), 0);
}

// A table that notes, as the lobby hands the player to it, whether the entrance is shown.
struct EntranceTable : CTableLink {
    explicit EntranceTable(CTXPopUpSet& popUps) : popUps(popUps) {}
    void AddChatMessage(const char*, int, bool, bool) override {}
    void SetRoomOwner() override {}
    void OnRecvReturnToLobby(const char*) override {}
    void PushPacket(std::uint32_t, int, const char*) override {}
    void DispatchKeyDown(int) override {}
    void ResetWindowModeButton() override {}
    void OnFrame() override {}
    void OnEnterRoom(int) override { shownAtEnterRoom = popUps.startEx.IsShown(); }
    void SetMyUserNo(int) override {
        shownAtUserNo = popUps.startEx.IsShown() || popUps.warning.IsShown();
    }
    CTXPopUpSet& popUps;
    // Both flags start at the opposite of what the test expects, so a callback that is never made
    // fails the test instead of passing unnoticed.
    bool shownAtEnterRoom = false;
    bool shownAtUserNo = true;
};

TEST_F(TXLobby, TheTablesGameStatusClosesTheEntranceAndTheNotice) {
    EntranceTable table(PopUps());
    // The core is given the address of a local object, so the table is taken out again right after
    // the feed, before it goes out of scope and the fixture is torn down.
    core.SetTable(&table);
    PopUps().startEx.m_nMessageType = CTXStartEx::kTypeWaiting;
    lobby.ShowTXPopUp(PopUps().startEx);
    lobby.ShowTournamentWarning();
    Feed(PID_GAME2C_PROVIDE_GAME_STATUS_HDM, Body(1784));
    core.SetTable(nullptr);
    // Together the two flags fix the order: the entrance is still open when the room is entered,
    // and both pop-ups are closed by the time the table receives the user number.
    EXPECT_TRUE(table.shownAtEnterRoom);
    EXPECT_FALSE(table.shownAtUserNo);
    EXPECT_EQ(PopUps().startEx.GetCloseResult(), CTXPopUp::kResultOk);
    EXPECT_EQ(PopUps().warning.GetCloseResult(), CTXPopUp::kResultOk);
    EXPECT_FALSE(core.IsBusy());
}

}  // namespace
