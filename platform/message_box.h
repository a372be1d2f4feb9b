#pragma once
#include <functional>
#include <string_view>

namespace plat {

// The plain message box: shows a CP949 text and waits until it is closed. Without a display
// (no desktop session, or SDL's dummy video driver) the text goes to standard error instead,
// one line per line of the text.
void showMessageBox(std::string_view cp949Text, std::string_view cp949Caption = "Corvantile");

// Replaces the box while set (tests record the texts); an empty function restores it.
using MessageBoxHandler = std::function<void(std::string_view cp949Text)>;
void setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace plat
