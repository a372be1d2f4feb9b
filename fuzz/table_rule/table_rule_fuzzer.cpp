// Any table packets, of any length, reach a seated player's game rule through its packet
// queue and are played out over frames, with every queued action ending at once.
#include <cstddef>
#include <cstdint>

#include "table_packet_soak.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!SoakTablePackets(data, size)) __builtin_trap();
    return 0;
}
