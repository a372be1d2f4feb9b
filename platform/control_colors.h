#pragma once
#include "platform/painter.h"

namespace plat {

// The colours of the layer's own controls (lists, combo boxes, menus), one desktop look for all.
inline constexpr ColorRef kControlText = makeColorRef(0x00, 0x00, 0x00);
inline constexpr ColorRef kControlFace = makeColorRef(0xF0, 0xF0, 0xF0);
inline constexpr ColorRef kControlSeparator = makeColorRef(0xA0, 0xA0, 0xA0);
inline constexpr ColorRef kControlHighlight = makeColorRef(0x33, 0x99, 0xFF);
inline constexpr ColorRef kControlHighlightText = makeColorRef(0xFF, 0xFF, 0xFF);

}  // namespace plat
