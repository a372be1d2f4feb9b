// Until the painter itself is built: what the dialogs need to link.
#include "platform/painter.h"

namespace plat {

Painter::Painter(Surface& target, Point origin, const Rect& clip)
    : m_target(target), m_origin(origin), m_clip(clip) {}

}  // namespace plat
