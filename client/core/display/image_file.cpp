/*
 * Reads whole files into memory, strips the tag from container files and decodes BMP and TGA bytes
 * into pictures. A container read swaps the path's extension, goes through the ordinary file read
 * and hands back the payload, ready for a decoder. Failures come back as an empty optional.
 */
#include "core/display/image_file.h"

#include <string>
#include <utility>

#include "platform/bmp_decode.h"
#include "platform/file_bytes.h"
#include "platform/paths.h"
#include "platform/trace.h"

namespace {

// No picture or sound of the data tree comes near this; a larger file is not read.
constexpr std::size_t kMaxFileBytes = 64u * 1024 * 1024;

// Low byte first: 0x00 0x01 gives 256. The caller makes sure that both bytes exist.
std::uint32_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8);
}

std::optional<std::vector<std::uint8_t>> readContainer(const char* path, const char* extension) {
    if (path == nullptr) return std::nullopt;
    std::string name(path);
    // A shorter name would make the unsigned subtraction below wrap around.
    if (name.size() < 3) return std::nullopt;
    name.replace(name.size() - 3, 3, extension);
    auto bytes = ReadWholeFile(name.c_str());
    if (!bytes) return std::nullopt;
    // This also guards the erase, which needs four bytes to remove. A file of exactly four bytes
    // counts as empty.
    if (bytes->size() <= 4) {
        plat::trace("container %s: no payload behind its tag", name.c_str());
        return std::nullopt;
    }
    bytes->erase(bytes->begin(), bytes->begin() + 4);
    return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const char* path) {
    if (path == nullptr) return std::nullopt;
    const std::string resolved = plat::resolvePath(path).string();
    auto result = plat::readFileBytes(resolved, kMaxFileBytes);
    if (!result) plat::trace("file %s: cannot be read", resolved.c_str());
    return result;
}

std::optional<std::vector<std::uint8_t>> ReadImageContainer(const char* path) {
    return readContainer(path, "asi");
}

std::optional<std::vector<std::uint8_t>> ReadSoundContainer(const char* path) {
    return readContainer(path, "sgs");
}

std::optional<CBitmapImage> DecodeBmp(std::span<const std::uint8_t> file) {
    std::optional<plat::DecodedImage> decoded = plat::decodeBmp(file);
    if (!decoded) return std::nullopt;
    return CBitmapImage{decoded->width, decoded->height, std::move(decoded->pixels)};
}

std::optional<CTgaImage> DecodeTga32(std::span<const std::uint8_t> file) {
    constexpr std::size_t kHeader = 18;
    // The size test comes first so that the header bytes may be read at all.
    if (file.size() < kHeader || file[16] != 32) return std::nullopt;
    const std::uint32_t width = u16(file, 12);
    const std::uint32_t height = u16(file, 14);
    if (width == 0 || height == 0) return std::nullopt;
    // Two 16-bit sides can multiply to almost 2^32, and four bytes per pixel go beyond that, hence
    // 64 bits. The comparison with the file size comes before the resizes, so a false header
    // cannot cause a huge allocation.
    const std::uint64_t count = std::uint64_t{width} * height;
    if (count * 4 > file.size() - kHeader) return std::nullopt;
    CTgaImage tga;
    tga.color.width = static_cast<int>(width);
    tga.color.height = static_cast<int>(height);
    tga.color.pixels.resize(count);
    tga.alpha.resize(count);
    // Rows are bottom-up in the file; the alpha plane keeps the file's order.
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint8_t* p = file.data() + kHeader + i * 4;
        const std::uint64_t fileRow = i / width, x = i % width;
        // Flips the rows: in a picture 3 high, file row 0 lands in row 2. The bytes are blue,
        // green, red, alpha, so this packs 0x00RRGGBB. Colour and alpha therefore need different
        // row indices for the same pixel.
        tga.color.pixels[(height - 1 - fileRow) * width + x] =
            static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16);
        tga.alpha[i] = p[3];
    }
    return tga;
}
