#pragma once
#include <cstdint>
#include <string_view>

#include "platform/rect.h"

namespace plat {

// The desktop side of the edit controls: SDL text input and the input method's candidate
// window follow the focused control, and SDL's key, text and mouse events reach it.
// Text input starts with the candidate window at the rectangle (see setTextInputRect).
void startTextInputAt(const Rect& rect);
// The focused box lost the focus: whatever the input method still composes is dropped.
void endComposition();
// Where the input method shows its candidate window, below the rectangle: client
// coordinates of the top-level window that has the keyboard.
void setTextInputRect(const Rect& rect);
// The rectangle last handed to the input method (empty before the first).
Rect textInputRect();
// SDL's committed text or the input method's composition (committed false), typed into the
// top-level window of that SDL id, for the box that has the focus when the messages of the
// input before it have been dispatched.
void queueTextInput(bool committed, std::string_view utf8, std::uint32_t sdlWindowId);

}  // namespace plat
