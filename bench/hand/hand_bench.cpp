/*
 * Times the poker evaluators on input that is the same in each run, so that results can be
 * compared. The hand and score benchmarks walk one flat list in which hand h starts at h * 7, and
 * report hands a second. The win percentage benchmark instead repeats one fixed deal per
 * combination of seats and board cards. Where CPokerScore::Get() is called, it comes before the
 * timed loop, which keeps any first-use work out of the result.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "table/poker_hand.h"
#include "table/poker_score.h"
#include "table/win_percent.h"

namespace {

constexpr int HAND_COUNT = 4096;

// Distinct seven-card hands from a fixed generator.
std::vector<int> SevenCardHands() {
    std::vector<int> cards;
    // The start value must not be zero: the shifts and XORs below would then yield zero for ever,
    // and the search for an unused card would not end.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int h = 0; h < HAND_COUNT; ++h) {
        std::uint64_t used = 0;
        for (int i = 0; i < 7; ++i) {
            int card;
            do {
                state ^= state << 13;
                state ^= state >> 7;
                state ^= state << 17;
                // Cards run from 1 to 52, and each has its own bit in used. A card already in this
                // hand is drawn again; other hands may hold it.
                card = static_cast<int>(state % 52) + 1;
            } while (used & (std::uint64_t{1} << card));
            used |= std::uint64_t{1} << card;
            cards.push_back(card);
        }
    }
    return cards;
}

void BM_CalcPokerHand(benchmark::State& state) {
    const std::vector<int> cards = SevenCardHands();
    int best[5];
    std::size_t h = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcPokerHand(7, &cards[h * 7], best, nullptr, 0));
        // After hand 4095 the walk returns to 0, so the last read ends at index 4095 * 7 + 6 =
        // 28671, the end of the list.
        h = (h + 1) % HAND_COUNT;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalcPokerHand);

// The checked entry: array in, invalid and repeated cards skipped.
void BM_CalcPokerScore(benchmark::State& state) {
    const std::vector<int> cards = SevenCardHands();
    CPokerScore::Get();
    std::size_t h = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcPokerScore(7, &cards[h * 7]));
        h = (h + 1) % HAND_COUNT;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalcPokerScore);

// The score of hands already built, as the enumerations use it.
void BM_FastScoreBuiltHand(benchmark::State& state) {
    const std::vector<int> cards = SevenCardHands();
    const CPokerScore& ps = CPokerScore::Get();
    std::vector<CPokerScore::Hand> hands;
    for (int h = 0; h < HAND_COUNT; ++h) {
        CPokerScore::Hand hand = CPokerScore::EMPTY_HAND;
        // Add returns the extended hand, so the result is fed back in. Doing this ahead of the
        // loop leaves only Score to be timed.
        for (int i = 0; i < 7; ++i) hand = CPokerScore::Add(hand, cards[h * 7 + i]);
        hands.push_back(hand);
    }
    std::size_t h = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ps.Score(hands[h]));
        h = (h + 1) % HAND_COUNT;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FastScoreBuiltHand);

// Six hands that put two cards of every suit in some seat, the hardest case for the flush
// part, and the first n of them all in.
CWinPercentInput AllIn(int seats, int board) {
    // No card occurs twice across the holes and the board, so every choice of seats and board is a
    // possible deal. The arrays limit seats to 6 and board to 4.
    static const int HOLE[6][2] = {{1, 13}, {25, 24}, {36, 35}, {47, 46}, {6, 19}, {31, 42}};
    static const int BOARD[4] = {3, 21, 38, 52};
    CWinPercentInput input{};
    input.nHoldCardNum = board;
    for (int b = 0; b < board; ++b) input.boardCards[b] = BOARD[b];
    for (int s = 0; s < seats; ++s) {
        input.playing[s] = true;
        input.holeCards[s][0] = HOLE[s][0];
        input.holeCards[s][1] = HOLE[s][1];
    }
    return input;
}

void BM_CalcWinPercent(benchmark::State& state) {
    const CWinPercentInput input =
        AllIn(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    CPokerScore::Get();
    CWinPercent wp;
    for (auto _ : state) {
        wp.CalcWinPercent(input, 0, nullptr, wp.m_WinPercent);
        benchmark::DoNotOptimize(wp.m_WinPercent);
    }
}
// Five seat counts times three boards make 15 runs: before the flop, after it and after the turn.
BENCHMARK(BM_CalcWinPercent)
    ->ArgNames({"seats", "board"})
    ->ArgsProduct({{2, 3, 4, 5, 6}, {0, 3, 4}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
