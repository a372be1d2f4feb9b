#pragma once
#include <cstdarg>
#include <string>

// A trace line formatted printf-style, as the table's trace links take them: at most 511
// bytes, the rest cut.
std::string FormatTraceLine(const char* format, va_list args);
