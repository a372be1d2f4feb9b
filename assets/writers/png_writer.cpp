/*
 * Builds a PNG in memory from a canvas. The pixels become filtered rows, the rows are cut into
 * stored deflate blocks inside a zlib stream, and that stream becomes the one IDAT chunk between
 * header and end chunk. Two checksums are involved: Adler-32 over the raw rows and CRC-32 over
 * each chunk.
 */
#include "assets/writers/png_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// A stored block keeps its length in 16 bits, so this is the most it can hold.
constexpr std::size_t kStoredBlock = 65535;

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Inverted on entry and again on return, so an earlier result passed as crc continues that
    // checksum.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        // Reducing at every step keeps both sums below 65521, so each fits its 16-bit half of the
        // result.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, std::string_view type,
           const std::vector<std::uint8_t>& body) {
    // The length counts the body alone, while the CRC below covers type and body.
    PutBig32(out, static_cast<std::uint32_t>(body.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const AssetCanvas& canvas) {
    // Each row: filter type 0, then red, green, blue and alpha.
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < canvas.height(); ++y) {
        raw.push_back(0);
        for (int x = 0; x < canvas.width(); ++x) {
            const std::uint32_t argb = canvas.at(x, y);
            for (int shift : {16, 8, 0, 24})
                raw.push_back(static_cast<std::uint8_t>(argb >> shift));
        }
    }
    std::vector<std::uint8_t> zlib = {0x78, 0x01};
    // The at == 0 case lets empty data still produce one final block. A 128x128 canvas gives 128 *
    // 513 = 65664 bytes, hence blocks of 65535 and 129.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += kStoredBlock) {
        const std::size_t length = std::min(kStoredBlock, raw.size() - at);
        // 1 marks the last block; a decoder reads on until it meets it.
        zlib.push_back(at + length >= raw.size() ? 1 : 0);
        zlib.push_back(static_cast<std::uint8_t>(length));
        zlib.push_back(static_cast<std::uint8_t>(length >> 8));
        // The length is repeated with its bits inverted, as the format demands.
        zlib.push_back(static_cast<std::uint8_t>(~length));
        zlib.push_back(static_cast<std::uint8_t>(~length >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        if (raw.empty()) break;
    }
    PutBig32(zlib, Adler32(raw));

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBig32(header, static_cast<std::uint32_t>(canvas.width()));
    PutBig32(header, static_cast<std::uint32_t>(canvas.height()));
    // Eight bits per channel, colour type 6 (RGBA), then standard compression, standard filtering
    // and no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", {});
    return png;
}
