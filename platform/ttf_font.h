#pragma once
#include <memory>

#include "platform/raster_font.h"

namespace plat {

// The desktop faces the system's fonts map to: Sans (DejaVu Sans, NanumGothic for Hangul) and
// Display, a narrow bold face for big numbers and titles (DejaVu Sans Condensed Bold,
// NanumGothic ExtraBold for Hangul).
enum class TtfFace { Sans, Display };

// A font whose line is cellHeight pixels high, glyphs drawn without anti-aliasing; null when
// the faces cannot be found or opened.
std::unique_ptr<RasterFont> openTtfFont(TtfFace face, int cellHeight, bool bold);

}  // namespace plat
