#pragma once
#include <cstddef>

namespace plat {
class Font;
}

// Shortens a CP949 text in place so that it fits into width pixels of font: when it is wider,
// the leading characters that fit beside ".." are kept (at most 255 bytes) and ".." replaces
// the rest. A double-byte character is never split, and nothing is written past bufferSize
// bytes. Returns text.
char* FitTextWithDots(char* text, std::size_t bufferSize, int width, const plat::Font& font);
