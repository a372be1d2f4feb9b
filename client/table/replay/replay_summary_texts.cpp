/*
 * Builds the bounded texts of a replay's summary and the time stamp in its file name. Both time
 * texts go through FormatTime.
 */
#include "table/replay/replay_summary_texts.h"

#include "money_text/format_money.h"
#include "replay/replay_text.h"

std::string ReplayRoomKind(bool tournamentChannel, std::string_view channel, bool matchRoom,
                           std::int64_t ante) {
    if (tournamentChannel) return "Tournament";
    // Without a blank, `find` gives npos and the whole name is taken.
    const std::string_view word = channel.substr(0, channel.find(' '));
    std::string ending;
    if (matchRoom) {
        ending = "-Match";
    } else {
        char money[MONEY_TEXT_SIZE];
        FormatMoneyComma(ante, money, false);
        ending = std::string("-$") + money;
    }
    // "-Match" has 6 bytes, which leaves 31 - 6 = 25 for the word. The comparison keeps the
    // unsigned difference from wrapping when the ending is longer.
    const std::size_t room = ReplaySummaryTexts::kRoomKindBytes > ending.size()
                                 ? ReplaySummaryTexts::kRoomKindBytes - ending.size()
                                 : 0;
    // Joined first and bounded again, so that a word ending in '-' makes no "--" either.
    return ReplaySummaryText(ReplaySummaryText(word, room) + ending,
                             ReplaySummaryTexts::kRoomKindBytes);
}

namespace {

std::string FormatTime(const char* format, const std::tm& time) {
    char text[64];
    // strftime returns 0 when the text does not fit, which gives an empty string.
    const std::size_t length = std::strftime(text, sizeof text, format, &time);
    return std::string(text, length);
}

}  // namespace

std::string ReplayFileStamp(const std::tm& time) {
    return FormatTime("%Y%m%d_%H%M%S", time);
}

std::string ReplayDateText(const std::tm& time) {
    return FormatTime("%Y/%m/%d %H:%M:%S", time);
}
