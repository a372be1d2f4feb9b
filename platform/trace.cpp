/*
 * Writes each message to standard error as one prefixed line; trace passes its arguments on to
 * vtrace.
 */
#include "platform/trace.h"

#include <cstdio>

namespace plat {

void vtrace(const char* format, va_list args) {
    std::fputs("[corvantile] ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
}

void trace(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vtrace(format, args);
    va_end(args);
}

}  // namespace plat
