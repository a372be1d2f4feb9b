// The tournament's rules as tables: seating, the first dealer, the blind schedule, which table
// merges, the cut-off's order and the prizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "devserver/tournament/blind_schedule.h"
#include "devserver/tournament/dealer_choice.h"
#include "devserver/tournament/merge_choice.h"
#include "devserver/tournament/seating.h"
#include "devserver/tournament/standings.h"

namespace {

// Cards: suit * 13 + rank, the ace rank 1 and the king 13 (suit 0 spades, 3 clubs).
constexpr int Card(int suit, int rank) {
    return suit * 13 + rank;
}

struct SeatingCase {
    int entrants;
    std::vector<int> playersPerTable;
};

class Seating : public testing::TestWithParam<SeatingCase> {};

TEST_P(Seating, UsesAsFewTablesAsHoldEveryoneAndKeepsThemEven) {
    TableRandom random(5);
    const std::vector<TableSeating> tables = SeatAtRandom(GetParam().entrants, 6, random);
    std::vector<int> counts;
    std::multiset<int> seated;
    for (const TableSeating& table : tables) {
        counts.push_back(static_cast<int>(
            std::count_if(table.begin(), table.end(), [](int e) { return e >= 0; })));
        for (int e : table) {
            if (e >= 0) seated.insert(e);
        }
    }
    EXPECT_EQ(counts, GetParam().playersPerTable);
    std::multiset<int> everyone;
    for (int e = 0; e < GetParam().entrants; ++e) everyone.insert(e);
    EXPECT_EQ(seated, everyone) << "every entrant once";
}

INSTANTIATE_TEST_SUITE_P(Tables, Seating,
                         testing::Values(SeatingCase{0, {}}, SeatingCase{2, {2}},
                                         SeatingCase{6, {6}}, SeatingCase{7, {4, 3}},
                                         SeatingCase{8, {4, 4}}, SeatingCase{13, {5, 4, 4}},
                                         SeatingCase{18, {6, 6, 6}}));

TEST(Seating, DependsOnTheSeedAlone) {
    TableRandom a(9), b(9), c(10);
    const auto first = SeatAtRandom(12, 6, a);
    EXPECT_EQ(first, SeatAtRandom(12, 6, b));
    EXPECT_NE(first, SeatAtRandom(12, 6, c));
}

struct HighCardCase {
    std::array<int, 6> cards;
    std::array<bool, 6> active;
    int dealer;
};

class HighCard : public testing::TestWithParam<HighCardCase> {};

TEST_P(HighCard, DealsByRankThenSuit) {
    EXPECT_EQ(HighestCardSeat(GetParam().cards, GetParam().active), GetParam().dealer);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, HighCard,
    testing::Values(
        // The ace beats the king.
        HighCardCase{{Card(3, 1), 0, 0, Card(0, 13), 0, 0}, {true, false, false, true}, 0},
        // Equal ranks: spades beat hearts, diamonds and clubs.
        HighCardCase{{Card(1, 9), Card(3, 9), Card(0, 9), 0, 0, 0}, {true, true, true}, 2},
        HighCardCase{{Card(2, 9), Card(3, 9), 0, 0, 0, 0}, {true, true}, 0},
        // An inactive seat's card does not count.
        HighCardCase{{Card(0, 1), Card(3, 2), 0, 0, 0, 0}, {false, true}, 1},
        // No seat active: no dealer.
        HighCardCase{{Card(0, 1), 0, 0, 0, 0, 0}, {}, -1},
        // Two beats nothing but is beaten by three.
        HighCardCase{
            {0, 0, 0, 0, Card(0, 2), Card(3, 3)}, {false, false, false, false, true, true}, 5}));

TEST(DealerDraw, GivesEveryActiveSeatADifferentCardAndTheHighestDeals) {
    TableRandom random(3);
    const std::array<bool, 6> active{true, false, true, true, false, true};
    for (int round = 0; round < 50; ++round) {
        const DealerDraw draw = DrawForDealer(active, random);
        std::set<int> cards;
        for (int s = 0; s < 6; ++s) {
            if (!active[s]) {
                EXPECT_EQ(draw.cards[s], 0);
                continue;
            }
            EXPECT_GE(draw.cards[s], 1);
            EXPECT_LE(draw.cards[s], 52);
            cards.insert(draw.cards[s]);
        }
        EXPECT_EQ(cards.size(), 4u);
        ASSERT_TRUE(draw.dealer >= 0 && active[draw.dealer]);
        for (int s = 0; s < 6; ++s) {
            if (!active[s] || s == draw.dealer) continue;
            EXPECT_TRUE(CardBeats(draw.cards[draw.dealer], draw.cards[s]));
        }
    }
}

struct LevelCase {
    TableTime elapsed;
    int level;
    std::int32_t ante;
};

class BlindLevels : public testing::TestWithParam<LevelCase> {};

TEST_P(BlindLevels, RiseOnTheClockAndStayAtTheLast) {
    const BlindSchedule schedule{{10, 20, 40}, 60000};
    EXPECT_EQ(schedule.LevelAt(GetParam().elapsed), GetParam().level);
    EXPECT_EQ(schedule.AnteOf(schedule.LevelAt(GetParam().elapsed)), GetParam().ante);
}

INSTANTIATE_TEST_SUITE_P(Tables, BlindLevels,
                         testing::Values(LevelCase{-5, 0, 10}, LevelCase{0, 0, 10},
                                         LevelCase{59999, 0, 10}, LevelCase{60000, 1, 20},
                                         LevelCase{119999, 1, 20}, LevelCase{120000, 2, 40},
                                         LevelCase{99999999, 2, 40}));

struct MergeCase {
    std::vector<int> players;
    int mergeBelow;
    std::optional<std::pair<int, int>> move;
};

class Merges : public testing::TestWithParam<MergeCase> {};

TEST_P(Merges, BreakTheSmallestTableIntoTheOneWithTheMostRoom) {
    const std::optional<MergeMove> move = ChooseMerge(GetParam().players, 6, GetParam().mergeBelow);
    ASSERT_EQ(move.has_value(), GetParam().move.has_value());
    if (move) {
        EXPECT_EQ(move->from, GetParam().move->first);
        EXPECT_EQ(move->to, GetParam().move->second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Merges,
    testing::Values(
        // One table left: nothing to merge.
        MergeCase{{5}, 3, std::nullopt}, MergeCase{{0, 4, 0}, 3, std::nullopt},
        // Two full enough tables that do not fit at one.
        MergeCase{{4, 4}, 3, std::nullopt},
        // They fit at one: the smaller moves.
        MergeCase{{4, 2}, 3, std::make_pair(1, 0)}, MergeCase{{3, 3}, 2, std::make_pair(0, 1)},
        // Below the count, into the table with the fewest players that has room.
        MergeCase{{6, 2, 5, 4}, 3, std::make_pair(1, 3)},
        // Short, but no table has room for both: wait.
        MergeCase{{6, 2, 5}, 3, std::nullopt},
        // Closed tables (0) are skipped.
        MergeCase{{0, 5, 0, 1}, 2, std::make_pair(3, 1)}));

TEST(CutOff, RanksByChipsTheMostFirstAndKeepsTheOrderOfEqualStacks) {
    const std::vector<ChipCount> ranked =
        RankByChips({{0, 500}, {1, 2000}, {2, 500}, {3, 0}, {4, 7000}, {5, 2000}});
    std::vector<int> order;
    for (const ChipCount& c : ranked) order.push_back(c.entrant);
    EXPECT_EQ(order, (std::vector<int>{4, 1, 5, 0, 2, 3}));
}

struct PrizeCase {
    std::int64_t pool;
    std::vector<int> shares;
    std::vector<std::int64_t> prizes;
};

class Prizes : public testing::TestWithParam<PrizeCase> {};

TEST_P(Prizes, SumToThePoolTheRestToTheWinner) {
    const std::vector<std::int64_t> prizes = SplitPool(GetParam().pool, GetParam().shares);
    EXPECT_EQ(prizes, GetParam().prizes);
    if (!prizes.empty() && GetParam().pool > 0) {
        EXPECT_EQ(std::accumulate(prizes.begin(), prizes.end(), std::int64_t{0}), GetParam().pool);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Prizes,
    testing::Values(PrizeCase{8000, {50, 30, 20}, {4000, 2400, 1600}},
                    PrizeCase{1001, {50, 30, 20}, {501, 300, 200}},
                    PrizeCase{7, {1, 1, 1}, {3, 2, 2}}, PrizeCase{100, {100}, {100}},
                    // Shares that do not sum to 100 are taken as parts of their sum.
                    PrizeCase{900, {2, 1}, {600, 300}},
                    // A pool near the top of the range does not overflow.
                    PrizeCase{INT64_MAX, {50, 50}, {INT64_MAX - INT64_MAX / 2, INT64_MAX / 2}},
                    PrizeCase{0, {50, 50}, {0, 0}}, PrizeCase{500, {}, {}}));

}  // namespace
