#pragma once
#include <cstdint>
#include <functional>
#include <span>

// The card effects of ".\c_effect\" (the flop, turn and river cards): loaded at start-up to
// prove them whole, never played.
struct CardEffectFile {
    static constexpr int kMaxFrames = 30;
    static constexpr int kFrameSize = 32;

    std::int32_t playMode = 0;
    std::int32_t frames = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t imageSize = 0;

    // False for a file cut short, more than 30 frames or an image past the file's end.
    static bool Read(std::span<const std::uint8_t> bytes, CardEffectFile& out);
};

// Reads the three effect files in their order; false at the first one missing or malformed,
// whose path goes to `trace`.
bool LoadCardEffects(const std::function<void(const char*)>& trace);
