#pragma once
#include <cstdarg>

namespace plat {

// Writes one diagnostic line to standard error: dropped packets, refused files, device
// failures. Never used for anything a player must see.
void trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
void vtrace(const char* format, va_list args);

}  // namespace plat
