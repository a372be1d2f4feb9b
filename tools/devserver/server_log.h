#pragma once
#include <string>
#include <string_view>

// One line of the development server's log on standard error.
void ServerLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A text from the network made safe for a log line: control bytes become '?'.
std::string LogText(std::string_view text);
