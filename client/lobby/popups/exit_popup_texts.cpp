/*
 * Builds the strings in fixed stack buffers and returns them as std::string, and decides from two
 * plain codes whether a confirmation is reported.
 */
#include "lobby/popups/exit_popup_texts.h"

#include <cinttypes>
#include <cstdio>

#include "money_text/format_money.h"

std::string ExitDollarText(std::int64_t money) {
    char text[MONEY_TEXT_SIZE];
    FormatMoneyComma(money, text, false);
    return std::string("$") + text;
}

std::string ExitMoneyChangeText(std::int64_t change) {
    char text[MONEY_TEXT_SIZE];
    FormatMoneyComma(change, text, true);
    return std::string("(") + text + ")";
}

std::string ExitRecordText(std::int32_t wins, std::int32_t losses) {
    const std::int64_t games = static_cast<std::int64_t>(wins) + losses;
    // Integer division drops the fraction: 2 wins and 1 loss give 200 / 3 = 66, drawn as "2 won 1
    // lose (66%)".
    const std::int64_t percent = games > 0 ? static_cast<std::int64_t>(wins) * 100 / games : wins;
    char text[96];
    std::snprintf(text, sizeof text, "%d won %d lose (%" PRId64 "%%)", wins, losses, percent);
    return text;
}

bool ExitConfirmNotifies(int endReason, int tournamentState) {
    return (endReason == 2 || endReason == 3) && tournamentState != 5;
}
