// Any chat records, of any length and content, reach the table's chat list.
#include <cstddef>
#include <cstdint>

#include "chat_record_soak.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!SoakChatRecords(data, size)) __builtin_trap();
    return 0;
}
