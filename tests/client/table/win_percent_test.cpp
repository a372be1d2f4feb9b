/*
 * Checks the win percentages of a poker table against a slow count that deals each possible rest
 * of the board. MakeInput builds a table from seat hands and board cards, KnownCards lists the
 * cards in it, and both go to CalcWinShares and to BruteForce, whose run-outs and shares must be
 * equal. Fixed cases also pin the rounded percentages and the leading seat. A second group presets
 * the stored values and checks which of them survive when there is nothing to calculate.
 */
#include "table/win_percent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "table/poker_score.h"

namespace {

// Spades 1-13, hearts 14-26, diamonds 27-39, clubs 40-52 (ace first in each suit).
CWinPercentInput MakeInput(std::vector<std::vector<int>> seats, std::vector<int> board) {
    // Value initialisation leaves each seat not playing and each card 0, so an empty hand in the
    // list keeps its seat empty. A hand that is not empty must have two cards, since both are read
    // unchecked.
    CWinPercentInput input{};
    // Despite its name, this counts the cards on the board.
    input.nHoldCardNum = static_cast<int>(board.size());
    for (std::size_t b = 0; b < board.size(); ++b) input.boardCards[b] = board[b];
    for (std::size_t s = 0; s < seats.size() && s < WIN_PERCENT_SEATS; ++s) {
        if (seats[s].empty()) continue;
        input.playing[s] = true;
        input.holeCards[s][0] = seats[s][0];
        input.holeCards[s][1] = seats[s][1];
    }
    return input;
}

std::vector<int> KnownCards(const CWinPercentInput& input) {
    std::vector<int> known(input.boardCards, input.boardCards + input.nHoldCardNum);
    // Seats that are not playing are skipped, so their zero cards do not get into the list.
    for (int s = 0; s < WIN_PERCENT_SEATS; ++s)
        if (input.playing[s]) known.insert(known.end(), input.holeCards[s], input.holeCards[s] + 2);
    return known;
}

// Every completion of the board, one at a time: each seat's seven cards are scored and a
// run-out tied by n seats gives each of them 60 / n.
CWinShares BruteForce(const CWinPercentInput& input, const std::vector<int>& known) {
    CWinShares out{};
    // The deck is what remains of 1 to 52 without the known cards. With two hands and four board
    // cards that is 52 - 8 = 44 cards.
    std::vector<int> deck;
    for (int card = 1; card <= 52; ++card) {
        bool dead = false;
        for (int k : known) dead |= k == card;
        if (!dead) deck.push_back(card);
    }
    int board[5];
    for (int b = 0; b < input.nHoldCardNum; ++b) board[b] = input.boardCards[b];
    auto score = [&] {
        // Entries of empty seats stay unset, so the loops below test playing before they read a
        // score.
        int scores[WIN_PERCENT_SEATS];
        int best = -1;
        for (int s = 0; s < WIN_PERCENT_SEATS; ++s) {
            if (!input.playing[s]) continue;
            const int seven[7] = {input.holeCards[s][0],
                                  input.holeCards[s][1],
                                  board[0],
                                  board[1],
                                  board[2],
                                  board[3],
                                  board[4]};
            scores[s] = CalcPokerScore(7, seven);
            best = std::max(best, scores[s]);
        }
        // 60 divides evenly by each count from 1 to 6, so a split stays a whole number: two tied
        // seats get 30 each, three get 20.
        int tied = 0;
        for (int s = 0; s < WIN_PERCENT_SEATS; ++s) tied += input.playing[s] && scores[s] == best;
        for (int s = 0; s < WIN_PERCENT_SEATS; ++s)
            if (input.playing[s] && scores[s] == best) out.share[s] += 60 / tied;
        ++out.runOuts;
    };
    // Fills the board from the given slot on. The next slot starts behind the card just taken, so
    // a set of cards is counted once and not once per order: 45 cards for two open slots give 45 *
    // 44 / 2 = 990 run-outs. The lambda takes itself as an argument because it cannot name itself.
    auto deal = [&](auto& self, int slot, std::size_t from) -> void {
        if (slot == 5) return score();
        for (std::size_t i = from; i < deck.size(); ++i) {
            board[slot] = deck[i];
            self(self, slot + 1, i + 1);
        }
    };
    deal(deal, input.nHoldCardNum, 0);
    return out;
}

struct PinnedCase {
    const char* what;
    std::vector<std::vector<int>> seats;
    std::vector<int> board;
    std::vector<std::int16_t> percent;
    int leader;
};

// The shares of the enumeration against the plain count of every run-out.
void ExpectSharesEqualThePlainCount(const CWinPercentInput& input, const std::vector<int>& known) {
    CWinShares shares;
    // A failed ASSERT leaves only this helper; the calling test goes on with its next check or
    // case.
    ASSERT_TRUE(CalcWinShares(input, static_cast<int>(known.size()), known.data(), shares));
    const CWinShares plain = BruteForce(input, known);
    EXPECT_EQ(shares.runOuts, plain.runOuts);
    EXPECT_EQ(std::vector<std::int64_t>(shares.share, shares.share + 6),
              std::vector<std::int64_t>(plain.share, plain.share + 6));
}

TEST(WinPercent, PinnedCasesMatchAPlainCount) {
    // The percentages are whole and add up to 100. In the flush case seat 0 wins 2 of 44 run-outs,
    // 4.5 percent, and seat 1 the other 95.5; they become 4 and 96, so the point lost by rounding
    // down goes to the leader there. On 2 3 4 5 six cards tie, four sixes and two aces, and at
    // half a pot each they are worth 3 of 44.
    const PinnedCase cases[] = {
        {"AA against KK before the flop", {{1, 14}, {13, 26}}, {}, {83, 17, 0, 0, 0, 0}, 0},
        {"AA against KK on 2 3 4", {{1, 14}, {13, 26}}, {2, 16, 30}, {92, 8, 0, 0, 0, 0}, 0},
        // KK can only tie (on a six or an ace): 3 of 44 run-outs.
        {"AA against KK on 2 3 4 5", {{1, 14}, {13, 26}}, {2, 16, 30, 44}, {94, 6, 0, 0, 0, 0}, 0},
        {"AA, KK and QQ before the flop",
         {{1, 14}, {13, 26}, {12, 25}},
         {},
         {68, 17, 15, 0, 0, 0},
         0},
        {"suited hands in three seats on a flop",
         {{}, {10, 9}, {}, {40, 52}, {27, 28}},
         {5, 44, 34},
         {0, 29, 0, 51, 20, 0},
         3},
        // Both already hold a flush; the two and the seven of spades give seat 0 a straight flush.
        {"flushes made on the turn", {{3, 20}, {1, 40}}, {4, 5, 6, 13}, {4, 96, 0, 0, 0, 0}, 1},
        {"four aces on the board: every run-out ties",
         {{2, 16}, {28, 42}},
         {1, 14, 27, 40},
         {50, 50, 0, 0, 0, 0},
         0},
        {"equal thirds: the lowest seat takes the point left",
         {{}, {2, 16}, {}, {28, 42}, {}, {15, 3}},
         {1, 14, 27, 40},
         {0, 34, 0, 33, 0, 33},
         1},
    };
    for (const PinnedCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CWinPercentInput input = MakeInput(c.seats, c.board);
        const std::vector<int> known = KnownCards(input);
        ExpectSharesEqualThePlainCount(input, known);

        CWinPercent wp;
        // The result goes into the object's own array, and a full calculation also sets the last
        // values to the same numbers.
        wp.CalcWinPercent(input, static_cast<int>(known.size()), known.data(), wp.m_WinPercent);
        EXPECT_EQ(std::vector<std::int16_t>(wp.m_WinPercent, wp.m_WinPercent + 6), c.percent);
        EXPECT_EQ(std::vector<std::int16_t>(wp.m_LastWinPercent, wp.m_LastWinPercent + 6),
                  c.percent);
        EXPECT_EQ(wp.m_nWinPercentLeader, c.leader);
    }
}

}  // namespace

namespace {

class WinPercentKeeps : public ::testing::Test {
protected:
    void SetUp() override {
        const std::int16_t before[6] = {10, 20, 30, 40, 0, 0};
        std::copy(before, before + 6, wp.m_WinPercent);
        std::copy(before, before + 6, wp.m_LastWinPercent);
        // Makes the last values differ from the current ones in one place, so that a copy between
        // them shows: 99 turns into 10.
        wp.m_LastWinPercent[0] = 99;
        wp.m_nWinPercentLeader = 3;
    }
    std::vector<std::int16_t> Percent() const { return {wp.m_WinPercent, wp.m_WinPercent + 6}; }
    std::vector<std::int16_t> Last() const {
        return {wp.m_LastWinPercent, wp.m_LastWinPercent + 6};
    }
    CWinPercent wp;
};

TEST_F(WinPercentKeeps, BoardOfOneOrTwoOnlyCopiesTheLastValues) {
    for (std::vector<int> board : {std::vector<int>{2}, std::vector<int>{2, 16}}) {
        const CWinPercentInput input = MakeInput({{1, 14}, {13, 26}}, board);
        // No percentages exist for a partly dealt flop, so the current ones stay, and so does the
        // leader.
        wp.CalcWinPercent(input, 0, nullptr, wp.m_WinPercent);
        EXPECT_EQ(Percent(), (std::vector<std::int16_t>{10, 20, 30, 40, 0, 0}));
        EXPECT_EQ(Last(), Percent());
        EXPECT_EQ(wp.m_nWinPercentLeader, 3);
    }
}

TEST_F(WinPercentKeeps, FullBoardOrBadInputChangesNothing) {
    // Five board cards leave nothing to deal. The other inputs have a negative count, card 14 in
    // two hands, card 13 both in a hand and on the board, a missing card 0, and card 54 beyond the
    // deck.
    CWinPercentInput full = MakeInput({{1, 14}, {13, 26}}, {2, 16, 30, 44, 8});
    CWinPercentInput negative = MakeInput({{1, 14}, {13, 26}}, {});
    negative.nHoldCardNum = -1;
    const CWinPercentInput sameCard = MakeInput({{1, 14}, {14, 26}}, {});
    const CWinPercentInput cardOnBoard = MakeInput({{1, 14}, {13, 26}}, {2, 13, 30});
    const CWinPercentInput noCard = MakeInput({{1, 14}, {13, 0}}, {});
    const CWinPercentInput offDeck = MakeInput({{1, 54}, {13, 26}}, {2, 16, 30});
    for (const CWinPercentInput* input : std::vector<const CWinPercentInput*>{
             &full, &negative, &sameCard, &cardOnBoard, &noCard, &offDeck}) {
        wp.CalcWinPercent(*input, 0, nullptr, wp.m_WinPercent);
        EXPECT_EQ(Percent(), (std::vector<std::int16_t>{10, 20, 30, 40, 0, 0}));
        // Here not even the copy to the last values takes place, so 99 stays.
        EXPECT_EQ(Last(), (std::vector<std::int16_t>{99, 20, 30, 40, 0, 0}));
        EXPECT_EQ(wp.m_nWinPercentLeader, 3);
    }
}

TEST_F(WinPercentKeeps, ClearLeavesTheLastValues) {
    wp.ClearWinPercent();
    EXPECT_EQ(Percent(), std::vector<std::int16_t>(6, 0));
    EXPECT_EQ(wp.m_nWinPercentLeader, 0);
    EXPECT_EQ(Last(), (std::vector<std::int16_t>{99, 20, 30, 40, 0, 0}));
}

// Known cards beyond the seats (a folded hand shown) never come on the board; values
// outside the deck are ignored.
TEST(WinPercent, KnownCardsLeaveTheDeck) {
    const CWinPercentInput input = MakeInput({{1, 14}, {13, 26}}, {2, 16, 30, 44});
    // The hole and board cards are left out of this list, yet they leave the deck too: 52 - 8 - 4
    // sixes = 40 run-outs.
    const std::vector<int> known = {6, 19, 32, 45, 0, 53, -4};  // the four sixes
    CWinShares shares;
    ASSERT_TRUE(CalcWinShares(input, static_cast<int>(known.size()), known.data(), shares));
    EXPECT_EQ(shares.runOuts, 40);
    // Only the two aces left tie now.
    EXPECT_EQ(shares.share[1], 2 * 30);
    // Seat 0 wins 38 run-outs and splits the two aces. Both shares together make 40 * 60 = 2400.
    EXPECT_EQ(shares.share[0], 38 * 60 + 2 * 30);
}

// Seeded deals of two to six seats, most with suited hands, checked against the plain count:
// on the turn and the flop many of them, before the flop a few full tables.
TEST(WinPercent, RandomDealsMatchAPlainCount) {
    // A fixed seed deals the same hands on each run, so a failing round can be repeated. It must
    // not be zero, because the shifts and XORs below would then give zero forever.
    std::uint64_t state = 0x853C49E6748FEA9Bull;
    auto next = [&](int below) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<int>(state % static_cast<std::uint64_t>(below));
    };
    for (int round = 0; round < 160; ++round) {
        // Even rounds below 150 have a turn board and odd ones a flop, with two to six seats. The
        // last ten have no board and six seats, which leaves 40 cards and 658,008 run-outs each,
        // so they are kept few.
        const int board = round < 150 ? (round % 2 ? 3 : 4) : 0;
        const int seats = board == 0 ? 6 : 2 + round % 5;
        std::vector<int> deck;
        for (int card = 1; card <= 52; ++card) deck.push_back(card);
        auto draw = [&] {
            const int i = next(static_cast<int>(deck.size()));
            const int card = deck[i];
            deck.erase(deck.begin() + i);
            return card;
        };
        std::vector<std::vector<int>> hands(WIN_PERCENT_SEATS);
        for (int s = 0; s < seats; ++s) {
            const int first = draw();
            // Half of the hands suited, where flushes come from.
            int second = draw();
            // (card - 1) / 13 is the suit, so 13 gives 0 and 14 gives 1. If no card of the first
            // one's suit is left in the deck, the hand stays as drawn.
            if (round % 2 == 0 && (first - 1) / 13 != (second - 1) / 13) {
                for (int card : deck)
                    if ((card - 1) / 13 == (first - 1) / 13) {
                        // The rejected card goes back into the deck, so it can still be dealt.
                        // Changing the deck invalidates the iterators of the loop over it, so the
                        // break must follow directly; card is a copy and stays valid.
                        deck.push_back(second);
                        second = card;
                        deck.erase(std::find(deck.begin(), deck.end(), card));
                        break;
                    }
            }
            hands[s] = {first, second};
        }
        std::vector<int> boardCards;
        for (int b = 0; b < board; ++b) boardCards.push_back(draw());
        SCOPED_TRACE(round);
        const CWinPercentInput input = MakeInput(hands, boardCards);
        const std::vector<int> known = KnownCards(input);
        ExpectSharesEqualThePlainCount(input, known);
    }
}

}  // namespace
