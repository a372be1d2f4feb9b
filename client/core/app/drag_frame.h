#pragma once
#include <optional>
#include <vector>

#include "platform/rect.h"

// The grey of the drag outline where it lies over the window.
inline constexpr unsigned kDragFrameColor = 0xFFA5A5A5;

// The top strip that drags the main window: left of the window buttons.
bool IsInDragStrip(int x, int y);

// The parts of a drag outline that lie over the window, in client coordinates: one horizontal
// and one vertical 2-pixel strip from the first corner of the outline (top-left, bottom-right,
// top-right, bottom-left) inside the window; nothing when no corner is inside. Both
// rectangles are in desktop coordinates.
struct DragStrips {
    plat::Rect horizontal;
    plat::Rect vertical;
};
std::optional<DragStrips> DragFrameStrips(const plat::Rect& window, const plat::Rect& outline);

// The pieces of a strip between the rectangles that it must not paint over (the real child
// windows over the picture), in the rectangles' order along the strip.
std::vector<plat::Rect> StripGaps(const plat::Rect& strip, const plat::Rect* rects, int count,
                                  bool vertical);
