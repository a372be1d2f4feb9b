#include "devserver/table/table_bot.h"

#include <algorithm>

#include "core/net/table_records.h"
#include "table/poker_score.h"

namespace {

struct StyleBias {
    // Added to the strength before it is weighed against the pot odds.
    double looseness;
    // Strength from which the bot raises, and how often it raises with less.
    double raiseFrom;
    double bluff;
};

constexpr StyleBias kStyles[kBotStyles] = {
    {-0.05, 0.80, 0.00},  // Rock
    {-0.02, 0.62, 0.06},  // Shark
    {0.18, 0.85, 0.01},   // Fish
    {0.12, 0.45, 0.20},   // Maniac
};

// Strength of each hand category once the hole cards make it.
constexpr double kCategoryStrength[10] = {0.15, 0.45, 0.66, 0.76, 0.82,
                                          0.86, 0.93, 0.97, 0.99, 1.0};

int RankOf(int card) {
    return GetCardNumber(card);
}

double StartingStrength(const int (&hole)[2]) {
    const int high = std::max(RankOf(hole[0]), RankOf(hole[1]));
    const int low = std::min(RankOf(hole[0]), RankOf(hole[1]));
    if (high == low) return 0.5 + high / 28.0;
    double strength = (high + low) / 30.0;
    if (GetCardShape(hole[0]) == GetCardShape(hole[1])) strength += 0.06;
    if (high - low == 1) strength += 0.04;
    return std::min(strength, 0.95);
}

}  // namespace

double BotHandStrength(const BotView& view) {
    if (view.boardCount < 3) return StartingStrength(view.hole);
    int cards[7];
    std::copy(view.board, view.board + view.boardCount, cards);
    const int boardScore = CalcPokerScore(view.boardCount, cards);
    cards[view.boardCount] = view.hole[0];
    cards[view.boardCount + 1] = view.hole[1];
    const int score = CalcPokerScore(view.boardCount + 2, cards);
    const int category = score >> 24;
    // A hand the board alone already makes is everyone's.
    if (category <= (boardScore >> 24)) return std::min(kCategoryStrength[category], 0.3);
    return kCategoryStrength[category];
}

bool ClientOffersRaise(const BotView& view) {
    const std::int64_t unit = 2 * std::int64_t{view.ante};
    // The client's raise base: the step from the level to the smallest raise-to.
    const std::int64_t base = view.minimumRaiseTo - view.level;
    if (view.counter <= 0 || base < unit || (base >= 10 * unit && base < 11 * unit)) return false;
    return view.chips >= view.minimumRaiseTo - view.streetBet;
}

BotStyle BotStyleFor(BotPlan plan, int seat) {
    return plan == BotPlan::Call ? BotStyle::Caller : static_cast<BotStyle>(seat % kBotStyles);
}

BotMove ChooseBotMove(BotStyle style, const BotView& view, TableRandom& random) {
    using namespace table_codes;
    // A call beyond the chips puts the bot all in.
    if (style == BotStyle::Caller) return {view.owed == 0 ? kBetCheck : kBetCall, 0};
    const StyleBias& bias = kStyles[static_cast<int>(style)];
    const double strength = BotHandStrength(view) + bias.looseness;
    const double chance = random.Unit();
    // The twelve-button set offers no all-in in rooms whose ante is 1.
    const bool allInOffered = view.chips > view.owed && view.ante != 1;
    const bool raise = strength >= bias.raiseFrom || chance < bias.bluff;
    if (raise && strength >= 0.97 && allInOffered) return {kBetAllIn, 0};
    if (raise && ClientOffersRaise(view)) return {kBetMoney, view.minimumRaiseTo};
    if (view.owed == 0) return {kBetCheck, 0};
    const double odds = static_cast<double>(view.owed) / static_cast<double>(view.pot + view.owed);
    if (strength >= odds + 0.15 || (view.owed <= view.bigBlind && chance < bias.looseness + 0.3)) {
        return {kBetCall, 0};
    }
    return {kBetDie, 0};
}
