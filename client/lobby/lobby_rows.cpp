/*
 * Turns channel, room and money figures into the gauges, tiles and texts of the lobby's rows. The
 * functions keep no state and do not depend on each other.
 */
#include "lobby/lobby_rows.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/net/lobby_records.h"
#include "money_text/format_money.h"

namespace {

constexpr std::int64_t kCommaStakeLimit = 10000;
constexpr int kTileOpenWaiting = 1248;
constexpr int kTileClosed = 1249;
constexpr int kTilePlaying = 1250;

}  // namespace

int ChannelGauge(int users, int limit) {
    // Counts from the server may be anything; the percent must still fit an int.
    const double percent = limit == 0 ? 0.0 : static_cast<double>(users) / limit * 100.0;
    // Clamped while still a double, because converting a value outside int's range is undefined.
    const double kept =
        std::clamp(percent, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    int gauge = static_cast<int>(kept);
    // One user of 300 is 0.33 percent and truncates to 0, which would look empty. Users in a
    // channel without a limit also show as 1.
    if (gauge == 0 && users > 0) gauge = 1;
    return gauge;
}

std::int64_t AddMoney(std::int64_t money, std::int64_t amount) {
    std::int64_t sum;
    if (!__builtin_add_overflow(money, amount, &sum)) return sum;
    // A sum can only overflow in the direction of the amount, so its sign tells which end to stop
    // at.
    return amount > 0 ? INT64_MAX : INT64_MIN;
}

std::string FormatStakes(std::int32_t baseStake) {
    // Widened before multiplying: four times a stake of 600,000,000 no longer fits 32 bits.
    const std::int64_t low = 2 * static_cast<std::int64_t>(baseStake);
    const std::int64_t high = 4 * static_cast<std::int64_t>(baseStake);
    char lowText[MONEY_TEXT_SIZE];
    char highText[MONEY_TEXT_SIZE];
    // The low figure alone picks the form for both, so a range never mixes them. A base of 3,000
    // keeps commas for 6,000 and 12,000; a base of 5,000 switches both.
    if (low < kCommaStakeLimit) {
        FormatMoneyComma(low, lowText, false);
        FormatMoneyComma(high, highText, false);
    } else {
        FormatMoney(low, false, false, lowText);
        FormatMoney(high, false, false, highText);
    }
    return std::string("$") + lowText + "-" + highText;
}

int RoomStateTile(std::uint8_t status) {
    const bool open = (status & kRoomStatusOpen) != 0;
    // Waiting wins when the playing flag is set too, and an open room with neither flag also shows
    // as waiting.
    if (open && (status & kRoomStatusWaiting) != 0) return kTileOpenWaiting;
    if (open && (status & kRoomStatusPlaying) != 0) return kTilePlaying;
    return open ? kTileOpenWaiting : kTileClosed;
}

std::string DollarText(std::int64_t money, bool spaced) {
    char text[MONEY_TEXT_SIZE];
    FormatMoneyComma(money, text, false);
    return std::string(spaced ? "$ " : "$") + text;
}
