#pragma once
#include <cstdint>

// The back buffer's pixel format: each channel's mask shifted down to bit 0 and the shift of
// its lowest bit, then 15 (5-5-5), 16 (5-6-5), 24, 32, the bit count of a palette mode (8 or
// less) or 0 for anything else.
struct DDPixelFormat {
    std::uint8_t blueMask = 0;
    std::uint8_t greenMask = 0;
    std::uint8_t redMask = 0;
    std::uint8_t blueShift = 0;
    std::uint8_t greenShift = 0;
    std::uint8_t redShift = 0;
    int bitsPerPixel = 0;

    bool operator==(const DDPixelFormat&) const = default;
};

// Fills the record from a surface's bit count and channel masks; false (bits 0) for a format
// that is not RGB.
bool ReadPixelFormat(int bitCount, bool rgb, std::uint32_t redMask, std::uint32_t greenMask,
                     std::uint32_t blueMask, DDPixelFormat& format);

// A pixel buffer as the blends see it.
struct PixelBuffer {
    std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

// The software blends: the source rectangle (left, top, right, bottom) is drawn with its
// top-left corner at (x, y) of the destination. Source pixels equal to the key (16-bit pixels
// at 15 and 16 bits, the low 24 bits at 24 and 32) are skipped; at 24 and 32 bits only the
// colour bytes are written. A rectangle that does not lie wholly inside its buffer draws
// nothing, and so does an unknown depth.
//
// 50 %: each channel becomes the sum of both halves.
void BlendHalf(const PixelBuffer& src, const PixelBuffer& dst, int x, int y, int left, int top,
               int right, int bottom, std::uint32_t key, int bitsPerPixel);
// Constant alpha, read as an unsigned 16-bit number, at most 256: c + (s - c) * alpha / 256,
// rounded down.
void BlendAlpha(const PixelBuffer& src, const PixelBuffer& dst, int x, int y, int left, int top,
                int right, int bottom, int alpha, std::uint32_t key, int bitsPerPixel);
// Per-pixel alpha from a plane of one byte per pixel of the whole source, rows bottom-up:
// 0 keeps the destination, 255 copies the source, others blend as above.
void BlendAlphaMap(const PixelBuffer& src, const PixelBuffer& dst, int x, int y, int left, int top,
                   int right, int bottom, const std::uint8_t* alphaPlane, std::uint32_t key,
                   int bitsPerPixel);
