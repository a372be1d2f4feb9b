#include "lobby/lobby_rows.h"

#include "core/net/lobby_records.h"
#include "core/util/format_money.h"

namespace {

constexpr std::int64_t kCommaStakeLimit = 10000;
constexpr int kTileOpenWaiting = 1248;
constexpr int kTileClosed = 1249;
constexpr int kTilePlaying = 1250;

}  // namespace

int ChannelGauge(int users, int limit) {
    int gauge = limit == 0 ? 0 : static_cast<int>(static_cast<double>(users) / limit * 100.0);
    if (gauge == 0 && users > 0) gauge = 1;
    return gauge;
}

std::string FormatStakes(std::int32_t baseStake) {
    const std::int64_t low = 2 * static_cast<std::int64_t>(baseStake);
    const std::int64_t high = 4 * static_cast<std::int64_t>(baseStake);
    char lowText[MONEY_TEXT_SIZE];
    char highText[MONEY_TEXT_SIZE];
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
    if (open && (status & kRoomStatusWaiting) != 0) return kTileOpenWaiting;
    if (open && (status & kRoomStatusPlaying) != 0) return kTilePlaying;
    return open ? kTileOpenWaiting : kTileClosed;
}

std::string DollarText(std::int64_t money, bool spaced) {
    char text[MONEY_TEXT_SIZE];
    FormatMoneyComma(money, text, false);
    return std::string(spaced ? "$ " : "$") + text;
}
