#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/sound_buffer.h"

// Hands a clip its PCM data from memory. Every read starts at the data start, so a looping
// fill reads the same data again.
class CWaveReader {
public:
    void OpenMemory(std::span<const std::uint8_t> data, const plat::PcmFormat& format);
    // Copies the smaller of the destination and the data; returns the bytes copied.
    std::size_t Read(std::span<std::uint8_t> destination) const;
    const plat::PcmFormat& Format() const { return m_Format; }

private:
    plat::PcmFormat m_Format;
    std::span<const std::uint8_t> m_Data;
};
