#pragma once
#include <cstdint>
#include <string_view>

#include "platform/rect.h"

namespace plat {

// The desktop side of the edit controls: SDL text input and the input method's candidate
// window follow the focused control, and SDL's key, text and mouse events reach it.
void installEditInput();
// Text input starts with the candidate window at the rectangle (see setTextInputRect).
void startTextInputAt(const Rect& rect);
void stopTextInput();
// Where the input method shows its candidate window, below the rectangle: client
// coordinates of the top-level window that has the keyboard.
void setTextInputRect(const Rect& rect);
// The rectangle last handed to the input method (empty before the first).
Rect textInputRect();
// Committed text typed into the top-level window of that SDL id goes to the focused box, as
// SDL queues it; the test driver types through here too.
void deliverTextInput(std::string_view utf8, std::uint32_t sdlWindowId);

}  // namespace plat
