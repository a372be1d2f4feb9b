/*
 * Flattens voice sets into one byte vector, with no padding, offsets or end mark. A reader finds
 * its way by the counts alone, so the order of the append calls is the layout itself.
 */
#include "assets/writers/voice_table_writer.h"

#include <algorithm>

namespace {

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Appends exactly size bytes, the last of them zero. With size 12, a 15-byte folder keeps 11 bytes
// and gets one zero, while "abc" gets nine. The size must be at least 1, or size - 1 wraps.
void putText(std::vector<std::uint8_t>& out, const std::string& text, std::size_t size) {
    const std::size_t length = std::min(text.size(), size - 1);
    out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
    out.insert(out.end(), size - length, 0);
}

}  // namespace

std::vector<std::uint8_t> EncodeVoiceTable(std::span<const VoiceTableSet> sets) {
    std::vector<std::uint8_t> out;
    putU32(out, static_cast<std::uint32_t>(sets.size()));
    for (const VoiceTableSet& set : sets) {
        putU32(out, set.id);
        putText(out, set.folder, 12);
        putU32(out, static_cast<std::uint32_t>(set.situations.size()));
        for (const auto& names : set.situations) {
            putU32(out, static_cast<std::uint32_t>(names.size()));
            for (const std::string& name : names) {
                putText(out, name, 32);
            }
        }
    }
    return out;
}
