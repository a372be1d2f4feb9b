/*
 * Builds a path from kind and id, then reads and decodes that file; a failed read and a failed
 * decode share one trace line.
 */
#include "core/display/bitmap_resource.h"

#include <string>

#include "platform/paths.h"
#include "platform/trace.h"

std::optional<CBitmapImage> LoadBitmapResource(const char* kind, int id) {
    const std::string path =
        plat::resolvePath(std::string("c_resource\\") + kind + "\\" + std::to_string(id) + ".bmp")
            .string();
    const auto file = ReadWholeFile(path.c_str());
    auto image = file ? DecodeBmp(*file) : std::nullopt;
    if (!image) plat::trace("%s resource %d cannot be read", kind, id);
    return image;
}
