#pragma once
#include <string>

#include "platform/surface.h"

namespace plat {

// Writes a 32-bit picture as a 24-bit BMP file (rows bottom-up); false when it cannot.
bool writeBmpFile(const Surface& picture, const std::string& path);

}  // namespace plat
