// Image files: any bytes through the BMP and TGA readers, and a decoded picture onto a surface.
#include <cstdint>

#include "core/display/ddraw_screen.h"
#include "core/display/image_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CDDrawScreen screen;
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto bmp = DecodeBmp(bytes)) {
        CDDrawSurface surface;
        screen.CreateSurfaceFromImage(surface, *bmp);
    }
    if (const auto tga = DecodeTga32(bytes)) {
        if (tga->alpha.size() != tga->color.pixels.size()) __builtin_trap();
    }
    return 0;
}
