#include "platform/bmp_file.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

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

bool writeBmpFile(const Surface& picture, const std::string& path) {
    if (!picture.valid() || picture.bitsPerPixel() != 32) return false;
    const auto width = static_cast<std::uint32_t>(picture.width());
    const auto height = static_cast<std::uint32_t>(picture.height());
    const std::uint32_t rowBytes = (width * 3 + 3) & ~3u;
    constexpr std::uint32_t kHeaderBytes = 14 + 40;
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + rowBytes * height);
    out.push_back('B');
    out.push_back('M');
    put32(out, kHeaderBytes + rowBytes * height);
    put32(out, 0);
    put32(out, kHeaderBytes);
    put32(out, 40);
    put32(out, width);
    put32(out, height);
    put16(out, 1);
    put16(out, 24);
    for (int i = 0; i < 6; ++i) put32(out, i == 1 ? rowBytes * height : 0);
    for (int y = picture.height() - 1; y >= 0; --y) {
        const std::uint32_t* row = picture.row32(y);
        for (std::uint32_t x = 0; x < width; ++x) {
            out.push_back(static_cast<std::uint8_t>(row[x]));
            out.push_back(static_cast<std::uint8_t>(row[x] >> 8));
            out.push_back(static_cast<std::uint8_t>(row[x] >> 16));
        }
        out.resize(out.size() + (rowBytes - width * 3), 0);
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         std::fclose);
    if (!file) return false;
    return std::fwrite(out.data(), 1, out.size(), file.get()) == out.size();
}

}  // namespace plat
