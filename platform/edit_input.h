#pragma once
#include <cstdint>
#include <string_view>

#include "platform/rect.h"

namespace plat {

// The desktop side of the edit controls: SDL text input and the input method's candidate
// window follow the focused control, and SDL's key, text and mouse events reach it.
void installEditInput();
void startTextInputAt(const Rect& rect);
// The focused box lost the focus: whatever the input method still composes is dropped.
void endComposition();
// Committed text typed into the top-level window of that SDL id goes to the focused box; SDL's
// arrives in its turn among the other input messages, the test driver's at once.
void deliverTextInput(std::string_view utf8, std::uint32_t sdlWindowId);

}  // namespace plat
