#include "assets/writers/image_writers.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/bmp_file.h"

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
    return plat::encodeBmp(canvas.width(), canvas.height(), canvas.pixels(), bitsPerPixel, topDown);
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
