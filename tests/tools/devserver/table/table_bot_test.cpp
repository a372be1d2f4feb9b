// Bots at a table of their own: what they may do, and that a seed fixes every hand.
#include <gtest/gtest.h>

#include <string>

#include "engine_table.h"

namespace {

using namespace table_codes;

// Writes every notice as one line, and checks the money at every one of them.
class BotTableLog : public RecordingHandListener {
public:
    // A notice becomes seat, code and call chips, as in "4:2008:20 ", so two runs can be compared
    // as plain strings.
    void OnBet(const Game2CNotifyBetPacketDataHDM& notice) override {
        log += std::to_string(notice.actingSeat) + ":" + std::to_string(notice.code) + ":" +
               std::to_string(notice.callChips) + " ";
        moves.push_back({notice.cardCount, notice.code});
        // The engine needs its listener to be built, so the pointer is null until PlayBots sets it
        // once all bots are seated. The money check starts from there.
        if (engine != nullptr) {
            EXPECT_EQ(engine->MoneyOnTable(), total);
        }
    }
    // The final stacks close the hand's line, and the count is what lets PlayBots stop.
    void OnResult(const CGameResultHDM& result) override {
        ++hands;
        for (std::int64_t money : result.seatMoney) log += std::to_string(money) + ",";
        log += "\n";
    }

    const HandEngine* engine = nullptr;
    std::int64_t total = 0;
    int hands = 0;
    std::string log;
    // The card count and the code of every notice.
    std::vector<std::pair<int, int>> moves;
};

struct BotGame {
    std::string log;
    int refused = 0;
    std::vector<std::pair<int, int>> moves;
};

// Seats six bots, plays at least the given number of hands and returns the log, the count of
// refused moves and every move. The seed and the plan are the only things besides the length that
// differ between calls.
BotGame PlayBots(std::uint64_t seed, int hands, BotPlan plan = BotPlan::Styles) {
    BotTableLog log;
    TableStakes stakes;
    stakes.ante = 5;
    stakes.minimumMoney = 100;
    HandEngine engine(stakes, seed, log);
    for (int s = 0; s < 6; ++s) {
        EXPECT_TRUE(engine.SeatBot(s, 500 + s, 2000, BotStyleFor(plan, s), 0));
    }
    log.engine = &engine;
    // The total is taken after the last bot has bought in, as each one brings money to the table.
    log.total = engine.MoneyOnTable();
    // Each call may advance the table by less than a hand, so ten are allowed per hand: 200 hands
    // get at most 2000 calls. A table that hangs then fails the next check instead of looping on.
    for (int round = 0; round < 10 * hands && log.hands < hands; ++round) engine.Advance(0);
    // Bots that go broke buy in again, so the table plays every hand asked for.
    EXPECT_GE(log.hands, hands);
    EXPECT_EQ(engine.MoneyOnTable(), log.total);
    return {log.log, static_cast<int>(log.refusals.size()), log.moves};
}

TEST(TableBots, OneSeedFixesEveryDeckAndEveryMove) {
    // The two runs share no state, so equal logs mean that nothing but the seed decides cards and
    // moves.
    EXPECT_EQ(PlayBots(11, 200).log, PlayBots(11, 200).log);
    EXPECT_NE(PlayBots(11, 200).log, PlayBots(12, 200).log);
}

TEST(TableBots, TakeOnlyMovesTheTableAccepts) {
    EXPECT_EQ(PlayBots(5, 2000).refused, 0);
    EXPECT_EQ(PlayBots(5, 300, BotPlan::Call).refused, 0);
}

TEST(TableBots, UnderTheCallPlanEveryBotChecksOrCallsAfterTheBlinds) {
    const BotGame game = PlayBots(7, 300, BotPlan::Call);
    int calls = 0;
    int checks = 0;
    for (const auto& [cards, code] : game.moves) {
        EXPECT_NE(code, kBetDie);
        EXPECT_NE(code, kBetRaise);
        // Past the blinds only checks, calls and the call that spends the last chip.
        if (cards > 2 || (code != kBetMoney && code != kBetSmallBlind && code != kBetBigBlind)) {
            EXPECT_TRUE(code == kBetCheck || code == kBetCall || code == kBetAllIn)
                << cards << " cards: " << code;
        }
        calls += code == kBetCall ? 1 : 0;
        checks += code == kBetCheck ? 1 : 0;
    }
    // Without these two the test would also pass if the bots never got to move after the blinds.
    EXPECT_GT(calls, 0);
    EXPECT_GT(checks, 0);
}

// A weak hand before the flop facing a bet of 40, with nothing put in on this street yet. The big
// blind of 40 makes the small blind 20, which the raise test counts in.
BotView FacingABet() {
    BotView view;
    view.hole[0] = Card("7c");
    view.hole[1] = Card("2d");
    view.chips = 1000;
    view.level = 40;
    view.owed = 40;
    view.minimumRaiseTo = 80;
    view.pot = 60;
    view.bigBlind = 40;
    view.ante = 10;
    view.counter = 4;
    return view;
}

TEST(TableBots, TheSmallestRaiseIsOfferedOnlyWhereTheClientShowsIt) {
    BotView view = FacingABet();
    EXPECT_TRUE(ClientOffersRaise(view));
    view.counter = 0;
    EXPECT_FALSE(ClientOffersRaise(view)) << "a street counter of 0";
    view = FacingABet();
    // A raise base of 10 to 11 small blinds lies in the raise table's gap.
    view.minimumRaiseTo = view.level + 200;
    EXPECT_FALSE(ClientOffersRaise(view));
    view.minimumRaiseTo = view.level + 220;
    EXPECT_TRUE(ClientOffersRaise(view));
    // The raise goes to 260 and nothing is bet on this street, so 259 chips are one short.
    view.chips = view.minimumRaiseTo - view.streetBet - 1;
    EXPECT_FALSE(ClientOffersRaise(view)) << "the chips do not reach it";
}

TEST(TableBots, NoStyleChecksWhileOwingOrFoldsWhatItCouldCheck) {
    for (int style = 0; style < kBotStyles; ++style) {
        // Each style draws from its own fixed seed. The 200 rounds are there because a style may
        // choose at random, and a rare wrong move would escape a single try.
        TableRandom random(static_cast<std::uint64_t>(style));
        for (int i = 0; i < 200; ++i) {
            BotView view = FacingABet();
            BotMove move = ChooseBotMove(static_cast<BotStyle>(style), view, random);
            EXPECT_NE(move.code, kBetCheck);
            // The same hand with the bet matched: once nothing is owed, checking is free and
            // neither folding nor calling makes sense.
            view.owed = 0;
            view.streetBet = view.level;
            move = ChooseBotMove(static_cast<BotStyle>(style), view, random);
            EXPECT_NE(move.code, kBetDie);
            EXPECT_NE(move.code, kBetCall);
        }
    }
}

TEST(TableBots, StrengthCountsOnlyWhatTheHoleCardsAdd) {
    BotView view;
    view.hole[0] = Card("2c");
    view.hole[1] = Card("7d");
    const char* board[5] = {"Ks", "Kh", "9c", "9d", "4s"};
    // The kings and nines lie on the board for everyone, and 2 and 7 add a kicker at best, so the
    // strength must stay low. The king of diamonds then turns the same board into a full house.
    for (int i = 0; i < 5; ++i) view.board[i] = Card(board[i]);
    view.boardCount = 5;
    const double boardPlays = BotHandStrength(view);
    view.hole[1] = Card("Kd");
    EXPECT_GT(BotHandStrength(view), boardPlays);
    EXPECT_LE(boardPlays, 0.3);
}

TEST(TableBots, TheCallPlanSeatsCallersAndTheStylesPlanBySeat) {
    for (int seat = 0; seat < 6; ++seat) {
        EXPECT_EQ(BotStyleFor(BotPlan::Call, seat), BotStyle::Caller);
        EXPECT_EQ(BotStyleFor(BotPlan::Styles, seat), static_cast<BotStyle>(seat % kBotStyles));
    }
    TableRandom random(1);
    BotView view = FacingABet();
    EXPECT_EQ(ChooseBotMove(BotStyle::Caller, view, random).code, kBetCall);
    // Ten chips against 40 owed: the bot still answers with a plain call and has no separate code
    // for being short.
    view.chips = 10;
    EXPECT_EQ(ChooseBotMove(BotStyle::Caller, view, random).code, kBetCall);
    view.owed = 0;
    EXPECT_EQ(ChooseBotMove(BotStyle::Caller, view, random).code, kBetCheck);
}

}  // namespace
