// The player's playback, nothing drawn: what each step of a hand shows.
#include <gtest/gtest.h>

#include "player_replays.h"
#include "replay/replay_reader.h"
#include "replay_fixture.h"
#include "replayer/player/playback_model.h"

namespace {

// Builds the playback model from replay text and checks the state it gives at chosen steps. Read
// turns a refused replay into a test failure carrying the parser's message and returns an empty
// Replay, so the caller still gets a value. The model is built from the whole hand, and StateAt is
// then asked by step number: step 0 is the table before the first event, step n the table after n
// events, and the last step, StepCount(), the result.
Replay Read(std::string_view text) {
    auto read = ReadReplay(text);
    if (const auto* error = std::get_if<ReplayError>(&read)) {
        // ASSERT macros need a function that returns void, so the failure is added by hand.
        ADD_FAILURE() << error->Message();
        return {};
    }
    return std::get<Replay>(std::move(read));
}

// The result refers into the state, so it must not outlive it; p must be a valid position at the
// table.
const SeatShown& Seat(const PlaybackState& state, int p) {
    return state.seats[static_cast<std::size_t>(p)];
}

TEST(PlayerModelTest, ShowdownStepsTrackChipsBetsThePotAndTheBoard) {
    const CPlaybackModel model(Read(kShowdownReplay));
    ASSERT_EQ(model.StepCount(), 12);  // eleven events and the result
    struct Row {
        int step;
        std::int64_t amyChips, bobChips, amyBet, bobBet, pot;
        std::size_t board;
        ReplayStreet street;
        const char* bobAction;
        std::int64_t bobAmount;
    };
    // Bob posts 2000 and later calls 2000 more: his bet becomes 4000, while the amount by his
    // label is the 2000 of the call. At step 7 both bets move to the pot, 4000 + 4000 = 8000.
    const Row rows[] = {
        {0, 500000, 9000000000, 0, 0, 0, 0, ReplayStreet::Preflop, "", 0},
        {2, 500000, 8999998000, 0, 2000, 0, 0, ReplayStreet::Preflop, "Small Blind", 2000},
        {3, 496000, 8999998000, 4000, 2000, 0, 0, ReplayStreet::Preflop, "Small Blind", 2000},
        {4, 496000, 8999996000, 4000, 4000, 0, 0, ReplayStreet::Preflop, "Call", 2000},
        {6, 496000, 8999996000, 4000, 4000, 0, 0, ReplayStreet::Preflop, "Call", 2000},
        // The flop's first event ends the preflop: its bets and their labels go.
        {7, 496000, 8999996000, 0, 0, 8000, 3, ReplayStreet::Flop, "", 0},
        {8, 496000, 8999996000, 0, 0, 8000, 3, ReplayStreet::Flop, "Fold", 0},
        {10, 496000, 8999996000, 0, 0, 8000, 5, ReplayStreet::River, "Fold", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        const PlaybackState& state = model.StateAt(row.step);
        EXPECT_EQ(Seat(state, 0).chips, row.amyChips);
        EXPECT_EQ(Seat(state, 3).chips, row.bobChips);
        EXPECT_EQ(Seat(state, 0).bet, row.amyBet);
        EXPECT_EQ(Seat(state, 3).bet, row.bobBet);
        EXPECT_EQ(state.pot, row.pot);
        EXPECT_EQ(state.board.size(), row.board);
        EXPECT_EQ(state.street, row.street);
        EXPECT_EQ(Seat(state, 3).action, row.bobAction);
        EXPECT_EQ(Seat(state, 3).actionAmount, row.bobAmount);
    }
    // The pots are already named at step 6, while the single pot figure stays 0 until the flop, as
    // the bets still lie before the seats.
    EXPECT_EQ(model.StateAt(6).pots, (std::array<std::int64_t, 3>{8000, 0, 0}));
    EXPECT_EQ(model.StateAt(10).board, (std::vector<int>{2, 15, 28, 40, 52}));
    EXPECT_TRUE(Seat(model.StateAt(8), 3).folded);
    EXPECT_TRUE(Seat(model.StateAt(8), 3).actor);
    // The actor mark belongs to the step of the action and is gone one step later.
    EXPECT_FALSE(Seat(model.StateAt(9), 3).actor);
}

TEST(PlayerModelTest, TheHeaderShowsTheTableTheStakesAndWhetherItWasWatched) {
    // Copied out, as the model is a temporary that ends with this statement.
    const PlaybackState played = CPlaybackModel(Read(kShowdownReplay)).StateAt(0);
    // XML text cannot carry a bare & or <, so this name and "amy<" below show that escapes are
    // resolved by the time the model has the text.
    EXPECT_EQ(played.channel, "Rose & Thorn");
    EXPECT_EQ(played.room, "3 Table");
    EXPECT_EQ(played.smallBlind, 2000);
    EXPECT_EQ(played.bigBlind, 4000);
    EXPECT_EQ(played.ante, 1000);
    EXPECT_FALSE(played.observer);
    EXPECT_TRUE(Seat(played, 3).dealer);
    EXPECT_EQ(Seat(played, 0).id, "amy<");
    EXPECT_FALSE(Seat(played, 1).occupied);
    const PlaybackState watched = CPlaybackModel(Read(kAllInReplay)).StateAt(0);
    EXPECT_TRUE(watched.observer);
    EXPECT_EQ(watched.room, "12 Table");
}

TEST(PlayerModelTest, CardsStayFaceDownUntilTheirOwnerOrTheResultShowsThem) {
    const CPlaybackModel played(Read(kShowdownReplay));
    EXPECT_TRUE(Seat(played.StateAt(1), 0).cardsShown);
    EXPECT_EQ(Seat(played.StateAt(1), 0).cards, (std::array<int, 2>{1, 14}));
    EXPECT_FALSE(Seat(played.StateAt(1), 3).cardsShown);
    EXPECT_EQ(Seat(played.StateAt(11), 0).handName, "Two Pair");

    // An observer's own position shows backs until the all-in reveal.
    const CPlaybackModel watched(Read(kAllInReplay));
    EXPECT_FALSE(Seat(watched.StateAt(1), 0).cardsShown);
    // Steps 12 and 13 stand on either side of the reveal.
    EXPECT_FALSE(Seat(watched.StateAt(12), 4).cardsShown);
    EXPECT_TRUE(Seat(watched.StateAt(13), 4).cardsShown);
    EXPECT_EQ(Seat(watched.StateAt(13), 4).cards, (std::array<int, 2>{12, 25}));
    EXPECT_EQ(Seat(watched.StateAt(13), 4).handName, "One Pair");
}

TEST(PlayerModelTest, AllInsSidePotsAndPercentagesAsTheFileGivesThem) {
    const CPlaybackModel model(Read(kAllInReplay));
    ASSERT_EQ(model.StepCount(), 26);
    const PlaybackState& allIn = model.StateAt(8);
    EXPECT_EQ(Seat(allIn, 4).bet, 3000);  // the joint blind and the all-in
    EXPECT_EQ(Seat(allIn, 4).chips, 0);
    EXPECT_EQ(Seat(allIn, 0).bet, 10000);
    EXPECT_EQ(Seat(allIn, 2).bet, 10000);
    EXPECT_EQ(Seat(allIn, 2).chips, 40000);
    EXPECT_EQ(Seat(allIn, 2).action, "All-in Call");
    // The two pots hold the bets of step 8: 3000 + 10000 + 10000 = 8000 + 15000 = 23000, the
    // single figure at step 14.
    EXPECT_EQ(model.StateAt(9).pots, (std::array<std::int64_t, 3>{8000, 15000, 0}));
    EXPECT_EQ(model.StateAt(14).pot, 23000);
    EXPECT_EQ(Seat(model.StateAt(14), 0).bet, 0);
    const PlaybackState& flop = model.StateAt(17);
    EXPECT_EQ(Seat(flop, 0).percent, 50);
    EXPECT_EQ(Seat(flop, 2).percent, 30);
    EXPECT_EQ(Seat(flop, 4).percent, 20);
    EXPECT_EQ(Seat(model.StateAt(21), 4).percent, 15);
    EXPECT_EQ(Seat(model.StateAt(21), 4).handName, "Two Pair");
}

TEST(PlayerModelTest, TheResultLightsTheWinnersRaisesTheirCardsAndPaysEachSeat) {
    const CPlaybackModel split(Read(kAllInReplay));
    const PlaybackState& end = split.StateAt(split.StepCount());
    EXPECT_TRUE(end.result);
    EXPECT_FALSE(split.StateAt(split.StepCount() - 1).result);
    EXPECT_TRUE(Seat(end, 0).winner);
    EXPECT_FALSE(Seat(end, 2).winner);
    EXPECT_TRUE(Seat(end, 4).winner);
    EXPECT_EQ(end.raisedCards, (std::vector<int>{5, 18, 40, 44, 50}));
    EXPECT_EQ(end.ranking, "Two Pair");
    // Result money is net and signed: seat 2 loses the 10000 it bet, as Bob below loses his 4000.
    EXPECT_EQ(Seat(end, 0).resultMoney, 11500);
    EXPECT_EQ(Seat(end, 2).resultMoney, -10000);

    const CPlaybackModel one(Read(kShowdownReplay));
    const PlaybackState& won = one.StateAt(one.StepCount());
    EXPECT_TRUE(Seat(won, 0).winner);
    EXPECT_FALSE(Seat(won, 3).winner);
    EXPECT_EQ(Seat(won, 3).resultMoney, -4000);
}

TEST(PlayerModelTest, HostileAmountsNeitherOverflowNorGoBelowZero) {
    const CPlaybackModel model(
        Read(ReplayWith("callchips=\"0\" raisechips=\"2000\"",
                        "callchips=\"9223372036854775807\" raisechips=\"9223372036854775807\"")));
    // Both amounts are INT64_MAX, so their plain sum would overflow. The bet stops at INT64_MAX,
    // Bob's 9000000000 chips stop at 0, and Amy's 4000 added on the flop leaves the pot at
    // INT64_MAX.
    const SeatShown& bob = Seat(model.StateAt(2), 3);
    EXPECT_EQ(bob.chips, 0);
    EXPECT_EQ(bob.bet, INT64_MAX);
    EXPECT_EQ(model.StateAt(7).pot, INT64_MAX);
}

}  // namespace
