/*
 * Formats through a fixed local buffer; the string returned owns its bytes.
 */
#include "table/rule/trace_line.h"

#include <cstdio>

std::string FormatTraceLine(const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    return text;
}
