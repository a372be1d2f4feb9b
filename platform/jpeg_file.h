#pragma once
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace plat {

// The picture as a baseline JPEG file's bytes at the given quality (1 to 100), rows top-down
// exactly as the surface holds them; empty when it cannot be encoded.
std::vector<std::uint8_t> encodeJpeg(const Surface& picture, int quality);

}  // namespace plat
