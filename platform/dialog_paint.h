#pragma once
#include "platform/rect.h"
#include "platform/surface.h"

namespace plat {

// While a dialog paints, each of its windows gets WM_PAINT with this pass current: the
// dialog's picture, where the window's client (0, 0) lies on it, and the part it may change.
// A WM_PAINT outside a pass (a control made invalid by itself) asks its parent to repaint,
// so that a control is always painted over its dialog's background.
struct PaintPass {
    Surface& surface;
    Point origin;
    Rect clip;
};

// The pass of the window being painted, or nullptr.
const PaintPass* currentPaintPass();

// For the windows of a dialog: handles WM_PAINT outside a pass by asking the parent to
// repaint; true when it did.
bool forwardPaintToParent(Window& window);

}  // namespace plat
