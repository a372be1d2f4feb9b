/*
 * Turns canvases into the bytes of picture files and puts bytes on disk. The encoders only build
 * vectors in memory; WriteAssetFile alone touches the file system. EncodeAsi chains two of them,
 * wrapping the BMP in a tagged container.
 */
#include "assets/writers/image_writers.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/bmp_file.h"

std::vector<std::uint8_t> EncodeBmp(const AssetCanvas& canvas, int bitsPerPixel, bool topDown) {
    return plat::encodeBmp(canvas.width(), canvas.height(), canvas.pixels(), bitsPerPixel, topDown);
}

std::vector<std::uint8_t> EncodeContainer(const char tag[4],
                                          std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> out(4 + payload.size());
    // Copies exactly four bytes, so a literal's closing zero is not part of the tag.
    std::memcpy(out.data(), tag, 4);
    if (!payload.empty()) std::memcpy(out.data() + 4, payload.data(), payload.size());
    return out;
}

std::vector<std::uint8_t> EncodeAsi(const AssetCanvas& canvas) {
    return EncodeContainer("ASIC", EncodeBmp(canvas, 24));
}

std::vector<std::uint8_t> EncodeTga32(const AssetCanvas& canvas) {
    // Header bytes not set below stay zero. Width and height are stored low byte first in 16 bits
    // each.
    std::vector<std::uint8_t> out(18, 0);
    out[2] = 2;  // uncompressed true colour
    out[12] = static_cast<std::uint8_t>(canvas.width());
    out[13] = static_cast<std::uint8_t>(canvas.width() >> 8);
    out[14] = static_cast<std::uint8_t>(canvas.height());
    out[15] = static_cast<std::uint8_t>(canvas.height() >> 8);
    out[16] = 32;
    out[17] = 0x08;  // eight alpha bits, rows bottom-up
    out.resize(18 + canvas.pixels().size() * 4);
    std::uint8_t* to = out.data() + 18;
    // The canvas is top-down and the file bottom-up, so the rows are walked backwards.
    for (int y = canvas.height() - 1; y >= 0; --y) {
        const std::uint32_t* row =
            canvas.pixels().data() + static_cast<std::size_t>(y) * canvas.width();
        for (int x = 0; x < canvas.width(); ++x) {
            // Taking the low byte first turns 0xAARRGGBB into blue, green, red, alpha, the order
            // TGA expects.
            for (int shift = 0; shift < 32; shift += 8)
                *to++ = static_cast<std::uint8_t>(row[x] >> shift);
        }
    }
    return out;
}

bool WriteAssetFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A failed opening also leaves the stream in a failed state, so this one test covers both
    // opening and writing.
    return static_cast<bool>(file);
}
