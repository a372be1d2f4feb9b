#pragma once
// The test driver's commands for the program's main window (see test_driver.h).
#include <string>
#include <string_view>

#include "platform/message_queue.h"

namespace plat {

// The window whose picture the "screen" commands drive; 0 until the program names one.
WindowHandle testDriverScreen();

// Runs one "screen ..." command (the words after "screen") and gives its answer.
std::string executeScreenCommand(std::string_view arguments);

class Window;
// Runs a pointer command ("click X Y", "move", "down", "up", "rclick", "dblclick") on a
// top-level window of its own, a dialog's, as the desktop's pointer would.
std::string executeWindowPointerCommand(Window& top, std::string_view arguments);

}  // namespace plat
