/*
 * Builds 32-bit Bitmap surfaces from BMP files or from pixels in memory. Loading resolves the
 * path, reads the bytes, decodes them and hands the result to fromPixels; on failure the caller
 * gets a default Bitmap, and a failed read or decode also leaves a trace line.
 */
#include <string>

#include "platform/bmp_decode.h"
#include "platform/file_bytes.h"
#include "platform/painter.h"
#include "platform/paths.h"
#include "platform/trace.h"

namespace plat {

namespace {

// No picture of a dialog comes near this; a larger file is not read.
constexpr std::size_t kMaxFileBytes = 64u * 1024 * 1024;

}  // namespace

Bitmap Bitmap::loadFile(std::string_view systemPath) {
    const std::string path = resolvePath(systemPath).string();
    const std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(path, kMaxFileBytes);
    if (!bytes) {
        trace("bitmap %s: cannot be read", path.c_str());
        return {};
    }
    const std::optional<DecodedImage> image = decodeBmp(*bytes);
    if (!image) {
        trace("bitmap %s: not a BMP picture this program reads", path.c_str());
        return {};
    }
    return fromPixels(image->width, image->height, image->pixels);
}

Bitmap Bitmap::fromPixels(int width, int height, std::span<const std::uint32_t> pixels) {
    Bitmap bitmap;
    // The sign tests come before the casts, so a negative side never becomes a huge unsigned
    // count. The product must match the pixel count because the loop below indexes by it.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) ||
        !bitmap.m_surface.create(width, height, 32)) {
        return {};
    }
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = bitmap.m_surface.row32(y);
        for (int x = 0; x < width; ++x)
            row[x] = pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF;
    }
    return bitmap;
}

}  // namespace plat
