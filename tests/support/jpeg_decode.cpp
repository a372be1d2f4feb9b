/*
 * Decodes JPEG data into RGB rows with libjpeg and compares colours. DecodeJpegFile reads the
 * bytes for DecodeJpeg, which lets Decode fill a malloc block and copies that into the result. A
 * fatal libjpeg error jumps back into Decode with longjmp, which runs no destructors, so C++
 * objects that own memory stay in the callers.
 */
#include "jpeg_decode.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
// jpeglib.h uses FILE and size_t without including their headers.
#include <jpeglib.h>

namespace {

// `manager` has to stay the first member: LeaveOnError casts a pointer to it back to the whole
// struct.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

// libjpeg does not expect error_exit to return, and its default handler ends the process.
[[noreturn]] void LeaveOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1);
}

void IgnoreMessage(j_common_ptr) {}

// Plain data only between setjmp and longjmp; the pixels go to a malloc block.
bool Decode(const std::uint8_t* data, std::size_t size, int* width, int* height,
            unsigned char** pixels) {
    jpeg_decompress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = LeaveOnError;
    error.manager.output_message = IgnoreMessage;
    // setjmp gives 0 on the first pass and 1 after a jump from LeaveOnError. `info` starts zeroed,
    // so destroying it also works when creating it failed.
    if (setjmp(error.back) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Reading the header sets a default colour space, so this comes after it, and before the
    // start, which applies it.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *width = static_cast<int>(info.output_width);
    *height = static_cast<int>(info.output_height);
    const std::size_t rowBytes = static_cast<std::size_t>(*width) * 3;
    *pixels = static_cast<unsigned char*>(std::malloc(rowBytes * info.output_height));
    if (*pixels == nullptr) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and picks the next
    // row's place in the block.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = *pixels + rowBytes * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::uint32_t DecodedJpeg::Rgb(int x, int y) const {
    // In an image 10 wide, pixel (2, 1) starts at byte (10 + 2) * 3 = 36. The caller keeps x and y
    // inside the image.
    const std::uint8_t* p = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
    return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
}

std::optional<DecodedJpeg> DecodeJpeg(std::span<const std::uint8_t> bytes) {
    DecodedJpeg out;
    unsigned char* pixels = nullptr;
    const bool decoded = Decode(bytes.data(), bytes.size(), &out.width, &out.height, &pixels);
    if (decoded) {
        out.rgb.assign(pixels, pixels + static_cast<std::size_t>(out.width) * out.height * 3);
    }
    // Runs on failure too, since an error may come after the block was allocated; freeing null
    // does nothing.
    std::free(pixels);
    if (!decoded) return std::nullopt;
    return out;
}

std::optional<DecodedJpeg> DecodeJpegFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return DecodeJpeg(bytes);
}

bool NearColor(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        // With tolerance 2, channels 0x10 and 0x12 still match; with 1 they do not.
        if (ca - cb > tolerance || cb - ca > tolerance) return false;
    }
    return true;
}
