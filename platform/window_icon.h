#pragma once
#include <cstdint>
#include <vector>

#include "platform/ui_window.h"

namespace plat {

// Gives a top-level window the icon the desktop shows for it (taskbar, window list):
// 0x00RRGGBB pixels, rows top-down, pure blue transparent. False when it cannot be set.
bool setWindowIcon(Window& topLevel, int width, int height,
                   const std::vector<std::uint32_t>& pixels);

}  // namespace plat
