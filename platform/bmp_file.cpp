/*
 * Turns pixels into the bytes of an uncompressed BMP file and writes surfaces to disk in that
 * form. encodeBmp first settles palette and depth, then lays down the 14-byte file header, the
 * 40-byte info header, the palette and the padded rows. writeBmpFile gathers a surface's rows into
 * one array, since encodeBmp takes pixels without gaps between rows.
 */
#include "platform/bmp_file.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace plat {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> encodeBmp(int w, int h, std::span<const std::uint32_t> pixels,
                                    int bitsPerPixel, bool topDown) {
    if (w <= 0 || h <= 0 ||
        pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
        return {};
    }
    std::vector<std::uint32_t> palette;
    // Colours enter the palette in order of first appearance, with the top byte masked off so that
    // pixels differing only there share an entry. The row loop searches with the same mask; if the
    // two differed, a pixel could miss its entry.
    if (bitsPerPixel <= 8) {
        for (std::uint32_t p : pixels) {
            const std::uint32_t rgb = p & 0xFFFFFF;
            if (std::find(palette.begin(), palette.end(), rgb) == palette.end()) {
                palette.push_back(rgb);
            }
        }
        if (palette.size() > (1u << bitsPerPixel)) return {};
    } else if (bitsPerPixel != 24 && bitsPerPixel != 32) {
        return {};
    }
    // A depth such as 2 gets past the palette test when the colours fit, so it is turned away
    // here.
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel <= 8) {
        return {};
    }
    // Rounded up to 4 bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4, so a row takes
    // 16 bytes, the last one zero.
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(w) * bitsPerPixel + 31) / 32) * 4;
    // 54 is both headers, 14 + 40; each palette entry adds 4, so 2 colours put the pixels at 62.
    const std::uint32_t offBits = 54 + static_cast<std::uint32_t>(palette.size()) * 4;
    const std::uint32_t fileSize = offBits + rowBytes * h;
    std::vector<std::uint8_t> out;
    out.reserve(fileSize);
    out.push_back('B');
    out.push_back('M');
    put32(out, fileSize);
    put32(out, 0);
    put32(out, offBits);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(w));
    // A negative height is how the format marks rows stored top-down.
    put32(out, static_cast<std::uint32_t>(topDown ? -h : h));
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(bitsPerPixel));
    put32(out, 0);
    put32(out, rowBytes * h);
    put32(out, 2834);
    put32(out, 2834);
    put32(out, static_cast<std::uint32_t>(palette.size()));
    put32(out, 0);
    for (std::uint32_t rgb : palette) put32(out, rgb);
    for (int i = 0; i < h; ++i) {
        const int y = topDown ? i : h - 1 - i;
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * w + x];
            if (bitsPerPixel >= 24) {
                const int bytes = bitsPerPixel / 8;
                // Blue, the low byte of the pixel, goes first.
                row[x * bytes] = static_cast<std::uint8_t>(p);
                row[x * bytes + 1] = static_cast<std::uint8_t>(p >> 8);
                row[x * bytes + 2] = static_cast<std::uint8_t>(p >> 16);
                if (bytes == 4) row[x * bytes + 3] = static_cast<std::uint8_t>(p >> 24);
            } else {
                const auto index = static_cast<std::uint32_t>(
                    std::find(palette.begin(), palette.end(), p & 0xFFFFFF) - palette.begin());
                const int bit = x * bitsPerPixel;
                // The first pixel takes the high bits: at 1 bit, x = 2 gives shift 8 - 1 - 2 = 5.
                const int shift = 8 - bitsPerPixel - bit % 8;
                row[bit / 8] |= static_cast<std::uint8_t>(index << shift);
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

bool writeBmpFile(const Surface& picture, const std::string& path) {
    if (!picture.valid() || picture.bitsPerPixel() != 32) return false;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(picture.width()) * picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint32_t* row = picture.row32(y);
        pixels.insert(pixels.end(), row, row + picture.width());
    }
    const std::vector<std::uint8_t> bytes =
        encodeBmp(picture.width(), picture.height(), pixels, 24, false);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         std::fclose);
    if (!file || bytes.empty()) return false;
    return std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

}  // namespace plat
