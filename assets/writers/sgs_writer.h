#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace assets {

// A sound container: the tag "ASSC" followed by a complete RIFF WAVE file.
std::vector<std::uint8_t> makeSoundContainer(std::span<const std::uint8_t> wave);

}  // namespace assets
