#pragma once
#include <vector>

#include "platform/message_queue.h"
#include "platform/rect.h"
#include "platform/surface.h"

namespace plat {

// Draws the pictures of the open dialogs that the top-level window hosts over its shown
// picture, in their z-order, and adds their rectangles to those being shown; called by the
// window's presenter.
void composeHostedDialogs(WindowHandle host, Surface& shown, std::vector<Rect>& rects);

}  // namespace plat
