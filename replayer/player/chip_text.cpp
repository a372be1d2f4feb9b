#include "replayer/player/chip_text.h"

std::string ChipText(std::int64_t amount, bool sign) {
    // The magnitude as unsigned, so that the most negative amount has one too.
    std::uint64_t magnitude =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    // Written from the last digit backwards: 20 digits, 6 commas and a sign at most.
    char text[32];
    char* at = text + sizeof text;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) *--at = ',';
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (sign && amount != 0) *--at = amount < 0 ? '-' : '+';
    return std::string(at, text + sizeof text);
}
