#pragma once
#include "platform/rect.h"

namespace plat {

// The desktop side of the edit controls: SDL text input and the input method's candidate
// window follow the focused control, and SDL's key, text and mouse events reach it.
void installEditInput();
void startTextInputAt(const Rect& rect);
void stopTextInput();

}  // namespace plat
