/*
 * Decodes an uncompressed BMP image in memory. decodeBmp reads the header fields through
 * little-endian helpers, checks the sizes against the bytes at hand, builds a palette for depths
 * up to 8 and only then walks the rows. The helpers do no bounds checks, so the size tests must
 * stay ahead of the reads they cover.
 */
#include "platform/bmp_decode.h"

namespace plat {

namespace {

// The largest side of a decoded picture (surfaces stop there too).
constexpr std::int64_t kMaxSide = 16384;

std::uint32_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8);
}

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
    return u16(b, at) | u16(b, at + 2) << 16;
}

}  // namespace

std::optional<DecodedImage> decodeBmp(std::span<const std::uint8_t> file) {
    constexpr std::size_t kFileHeader = 14;
    // 54 bytes cover the fixed header fields read below, the last being bytes 46 to 49.
    if (file.size() < kFileHeader + 40 || file[0] != 'B' || file[1] != 'M') return std::nullopt;
    const std::uint32_t offBits = u32(file, 10);
    const std::uint32_t infoSize = u32(file, 14);
    const auto width = static_cast<std::int32_t>(u32(file, 18));
    const auto height = static_cast<std::int32_t>(u32(file, 22));
    const std::uint32_t bpp = u16(file, 28);
    const std::uint32_t compression = u32(file, 30);
    const std::uint32_t colorsUsed = u32(file, 46);
    if (infoSize < 40 || infoSize > file.size() - kFileHeader || compression != 0) {
        return std::nullopt;
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return std::nullopt;
    // Widened before the sign is turned: the lowest height, -2147483648, has no positive
    // counterpart in 32 bits.
    const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    if (width <= 0 || rows == 0 || width > kMaxSide || rows > kMaxSide) return std::nullopt;

    std::vector<std::uint32_t> palette;
    if (bpp <= 8) {
        const std::uint32_t maxColors = 1u << bpp;
        const std::uint32_t colors = colorsUsed == 0 ? maxColors : colorsUsed;
        const std::uint64_t paletteEnd = kFileHeader + infoSize + std::uint64_t{colors} * 4;
        if (colors > maxColors || paletteEnd > file.size()) return std::nullopt;
        for (std::uint32_t i = 0; i < colors; ++i) {
            palette.push_back(u32(file, kFileHeader + infoSize + i * 4) & 0xFFFFFF);
        }
    }
    // Rows are padded to 4 bytes: 3 pixels at 24 bits are 72 bits, and (72 + 31) / 32 = 3 words
    // make 12 bytes.
    const std::uint64_t rowBytes = ((std::uint64_t(width) * bpp + 31) / 32) * 4;
    // Testing offBits first keeps the subtraction from wrapping below zero.
    if (offBits > file.size() || rowBytes * rows > file.size() - offBits) return std::nullopt;

    DecodedImage image;
    image.width = width;
    image.height = static_cast<int>(rows);
    image.pixels.resize(static_cast<std::size_t>(width) * rows);
    for (std::int64_t y = 0; y < rows; ++y) {
        // With a positive height the file starts at the bottom: of 3 rows, output row 0 comes from
        // file row 2.
        const std::int64_t fileRow = height < 0 ? y : rows - 1 - y;
        const std::uint8_t* src = file.data() + offBits + fileRow * rowBytes;
        std::uint32_t* dst = image.pixels.data() + y * width;
        for (std::int32_t x = 0; x < width; ++x) {
            if (bpp >= 24) {
                const std::uint8_t* p = src + x * (bpp / 8);
                dst[x] = static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16);
            } else {
                // The leftmost pixel sits in the high bits: at 4 bits, x = 3 gives bit 12, byte 1
                // and shift 8 - 4 - 4 = 0, the low half.
                const std::uint32_t bit = static_cast<std::uint32_t>(x) * bpp;
                const std::uint32_t index =
                    (src[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                // An index beyond the palette shows black.
                dst[x] = index < palette.size() ? palette[index] : 0;
            }
        }
    }
    return image;
}

}  // namespace plat
