#include "assets/writers/image_writers.h"

#include <algorithm>
#include <cstring>
#include <fstream>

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

std::vector<std::uint8_t> EncodeBmp(const AssetCanvas& canvas, int bitsPerPixel, bool topDown) {
    const int w = canvas.width(), h = canvas.height();
    std::vector<std::uint32_t> palette;
    if (bitsPerPixel <= 8) {
        for (std::uint32_t p : canvas.pixels()) {
            const std::uint32_t rgb = p & 0xFFFFFF;
            if (std::find(palette.begin(), palette.end(), rgb) == palette.end()) {
                palette.push_back(rgb);
            }
        }
        if (palette.size() > (1u << bitsPerPixel)) return {};
    } else if (bitsPerPixel != 24 && bitsPerPixel != 32) {
        return {};
    }
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel <= 8) {
        return {};
    }
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(w) * bitsPerPixel + 31) / 32) * 4;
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
            const std::uint32_t p = canvas.at(x, y);
            if (bitsPerPixel >= 24) {
                const int bytes = bitsPerPixel / 8;
                row[x * bytes] = static_cast<std::uint8_t>(p);
                row[x * bytes + 1] = static_cast<std::uint8_t>(p >> 8);
                row[x * bytes + 2] = static_cast<std::uint8_t>(p >> 16);
                if (bytes == 4) row[x * bytes + 3] = static_cast<std::uint8_t>(p >> 24);
            } else {
                const auto index = static_cast<std::uint32_t>(
                    std::find(palette.begin(), palette.end(), p & 0xFFFFFF) - palette.begin());
                const int bit = x * bitsPerPixel;
                const int shift = 8 - bitsPerPixel - bit % 8;
                row[bit / 8] |= static_cast<std::uint8_t>(index << shift);
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::vector<std::uint8_t> EncodeContainer(const char tag[4],
                                          std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> out(4 + payload.size());
    std::memcpy(out.data(), tag, 4);
    if (!payload.empty()) std::memcpy(out.data() + 4, payload.data(), payload.size());
    return out;
}

std::vector<std::uint8_t> EncodeAsi(const AssetCanvas& canvas) {
    return EncodeContainer("ASIC", EncodeBmp(canvas, 24));
}

std::vector<std::uint8_t> EncodeTga32(const AssetCanvas& canvas) {
    std::vector<std::uint8_t> out(18, 0);
    out[2] = 2;  // uncompressed true colour
    out[12] = static_cast<std::uint8_t>(canvas.width());
    out[13] = static_cast<std::uint8_t>(canvas.width() >> 8);
    out[14] = static_cast<std::uint8_t>(canvas.height());
    out[15] = static_cast<std::uint8_t>(canvas.height() >> 8);
    out[16] = 32;
    out[17] = 0x08;  // eight alpha bits, rows bottom-up
    for (int y = canvas.height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.width(); ++x) put32(out, canvas.at(x, y));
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
    return static_cast<bool>(file);
}
