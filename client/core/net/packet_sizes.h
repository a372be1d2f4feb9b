#pragma once
#include <cstdint>

// The fewest body bytes the handler of a received packet reads at fixed offsets; 0 for ids
// whose handlers read nothing, count records from the length, or are unknown.
int MinimumBodySize(std::uint32_t packetId);

// True when the body is long enough for its handler; otherwise the packet is to be dropped.
bool HasMinimumBody(std::uint32_t packetId, int bodyLength);
