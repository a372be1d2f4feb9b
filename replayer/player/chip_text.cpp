#include "replayer/player/chip_text.h"

#include "money_text/format_money.h"

std::string ChipText(std::int64_t amount, bool sign) {
    char text[MONEY_TEXT_SIZE];
    // The shared formatter signs 0 too; the player leaves an even amount bare.
    FormatMoneyComma(amount, text, sign && amount != 0);
    return text;
}
