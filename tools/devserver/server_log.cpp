/*
 * Writes prefixed lines to standard error; LogText keeps a line break in network text from
 * splitting one of them in two.
 */
#include "devserver/server_log.h"

#include <cstdarg>
#include <cstdio>

void ServerLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::fputs("[devserver] ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}

std::string LogText(std::string_view text) {
    std::string safe(text);
    for (char& c : safe) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = '?';
    }
    return safe;
}
