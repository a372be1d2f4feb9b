#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

// The dealer voices of ".\c_interface\If02_Sound.dat": per set a folder under ".\Sound\Ment\"
// and, for each situation, the wave files one of which is picked at random.
constexpr std::uint32_t kMaxVoiceSets = 2;
constexpr std::uint32_t kMaxVoiceSituations = 250;
constexpr std::uint32_t kMaxVoiceNames = 20;
constexpr std::size_t kVoiceFolderSize = 12;
constexpr std::size_t kVoiceNameSize = 32;

struct VoiceSet {
    std::uint32_t id;
    char folder[kVoiceFolderSize];
    std::uint32_t situationCount;
    // An empty name is simply not counted.
    char names[kMaxVoiceSituations][kMaxVoiceNames][kVoiceNameSize];
};

// Reads the table into the sets (cleared first) and returns the number of sets read. Counts
// beyond the tables' sizes are read past and dropped, every text is terminated, and a file
// that ends early keeps what was read whole before the end.
std::uint32_t ReadVoiceTable(std::span<const std::uint8_t> file,
                             std::span<VoiceSet, kMaxVoiceSets> sets);

// The non-empty names of a situation.
std::uint32_t CountVoiceNames(const VoiceSet& set, std::uint32_t situation);
// The index-th non-empty name of a situation, or null.
const char* VoiceName(const VoiceSet& set, std::uint32_t situation, std::uint32_t index);
