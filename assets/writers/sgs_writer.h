#pragma once
#include <cstdint>
#include <span>
#include <vector>

// A sound container (".sgs"): the tag "ASSC" followed by a complete RIFF WAVE file.
std::vector<std::uint8_t> EncodeSgs(std::span<const std::uint8_t> wave);
