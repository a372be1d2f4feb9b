#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One voice set of "If02_Sound.dat": its id, its folder under Sound/Ment and, per situation in
// order, the names of its wave files.
struct VoiceTableSet {
    std::uint32_t id = 0;
    std::string folder;
    std::vector<std::vector<std::string>> situations;
};

// The binary voice table: the set count, then per set its id, a 12-byte folder, the situation
// count and per situation the name count and the 32-byte names. Longer texts are cut so that
// each stays terminated.
std::vector<std::uint8_t> EncodeVoiceTable(std::span<const VoiceTableSet> sets);
