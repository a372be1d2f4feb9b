#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/sound_buffer.h"

// The format of samples at a rate, channels and sample size, with the derived sizes filled in.
plat::PcmFormat MakePcmFormat(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits);

// A RIFF WAVE file with the canonical 44-byte header the client reads.
std::vector<std::uint8_t> EncodeWave(const plat::PcmFormat& format,
                                     std::span<const std::uint8_t> samples);

// 16-bit samples as little-endian bytes.
std::vector<std::uint8_t> Pcm16Bytes(std::span<const std::int16_t> samples);
