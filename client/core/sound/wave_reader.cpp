/*
 * Copies PCM bytes out of a span it does not own, so the data must outlive the reader.
 */
#include "core/sound/wave_reader.h"

#include <algorithm>
#include <cstring>

void CWaveReader::OpenMemory(std::span<const std::uint8_t> data, const plat::PcmFormat& format) {
    m_Data = data;
    m_Format = format;
}

std::size_t CWaveReader::Read(std::span<std::uint8_t> destination) const {
    const std::size_t count = std::min(destination.size(), m_Data.size());
    // Keeps null pointers of empty spans away from memcpy.
    if (count > 0) {
        std::memcpy(destination.data(), m_Data.data(), count);
    }
    return count;
}
