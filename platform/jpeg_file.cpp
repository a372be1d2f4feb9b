#include "platform/jpeg_file.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// jpeglib.h uses FILE and size_t without including their headers.
#include <jpeglib.h>

namespace plat {
namespace {

// libjpeg ends the process on an error unless the handler leaves the call; it jumps back to
// the encoder, which gives up.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void leaveOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1);
}

void ignoreMessage(j_common_ptr) {}

// The input layout libjpeg reads straight from the surface's rows; JCS_RGB when rows must be
// converted first.
J_COLOR_SPACE directSpace(int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 32:
            return JCS_EXT_BGRX;
        case 24:
            return JCS_EXT_BGR;
        default:
            return JCS_RGB;
    }
}

void convertRow(const Surface& picture, int y, unsigned char* rgb) {
    for (int x = 0; x < picture.width(); ++x) {
        const std::uint32_t c = pixelToRgb(picture.pixel(x, y), picture.bitsPerPixel());
        rgb[3 * x] = static_cast<unsigned char>(c >> 16);
        rgb[3 * x + 1] = static_cast<unsigned char>(c >> 8);
        rgb[3 * x + 2] = static_cast<unsigned char>(c);
    }
}

// Only plain data lives here, so leaving by longjmp skips no destructor. The output block is
// libjpeg's (malloc), handed to the caller in `out` even on failure so it can be freed.
bool encode(const Surface& picture, int quality, unsigned char* rgbRow, unsigned char** out,
            unsigned long* outSize) {
    jpeg_compress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = leaveOnError;
    error.manager.output_message = ignoreMessage;
    if (setjmp(error.back) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    const J_COLOR_SPACE space = directSpace(picture.bitsPerPixel());
    info.in_color_space = space;
    info.input_components = space == JCS_EXT_BGRX ? 4 : 3;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        JSAMPROW row = rgbRow;
        if (space == JCS_RGB) {
            convertRow(picture, y, rgbRow);
        } else {
            row = const_cast<JSAMPROW>(picture.row(y));
        }
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const Surface& picture, int quality) {
    if (!picture.valid() || quality < 1 || quality > 100) return {};
    std::vector<unsigned char> rgbRow(static_cast<std::size_t>(picture.width()) * 3);
    unsigned char* block = nullptr;
    unsigned long size = 0;
    const bool encoded = encode(picture, quality, rgbRow.data(), &block, &size);
    std::vector<std::uint8_t> bytes;
    if (encoded && block != nullptr) bytes.assign(block, block + size);
    std::free(block);
    return bytes;
}

}  // namespace plat
