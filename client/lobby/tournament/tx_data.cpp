/*
 * Copies text into a fixed field, reserving one byte for the NUL.
 */
#include "lobby/tournament/tx_data.h"

#include "platform/encoding.h"

void SetFieldText(char* field, std::size_t fieldSize, std::string_view cp949) {
    if (field == nullptr || fieldSize == 0) return;
    const std::size_t length = plat::cp949Prefix(cp949, fieldSize - 1);
    std::memcpy(field, cp949.data(), length);
    // Also clears what a longer text left.
    std::memset(field + length, 0, fieldSize - length);
}
