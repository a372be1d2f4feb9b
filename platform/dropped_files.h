#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/message_queue.h"

namespace plat {

// Posted to a top-level window when files are dropped on it (wParam the number of files);
// the window takes the paths with takeDroppedFiles.
inline constexpr std::uint32_t WM_DROPFILES = 0x0233;

// Records one drop of files (UTF-8 paths, as the desktop gives them) on a top-level window
// and posts it WM_DROPFILES. A window that never takes its drops keeps only the latest few.
void dropFiles(WindowHandle window, const std::vector<std::string>& utf8Paths);

// The CP949 paths of the oldest drop on the window not yet taken, in the desktop's order;
// empty when there is none. Each WM_DROPFILES matches one drop.
std::vector<std::string> takeDroppedFiles(WindowHandle window);

}  // namespace plat
