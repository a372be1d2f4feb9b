#pragma once
#include <string>
#include <string_view>

namespace plat {

// The system's texts are CP949; the desktop, SDL and the fonts speak UTF-8. These convert at
// that edge. Bytes that cannot be converted become '?', so a bad text never stops a screen.
std::string cp949ToUtf8(std::string_view cp949);
std::string utf8ToCp949(std::string_view utf8);

// True when `byte` opens a double-byte CP949 character.
inline bool isCp949Lead(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

// The length of the longest prefix of `cp949` not above `maxBytes` that ends on a character
// boundary: cutting there never splits a double-byte character.
size_t cp949Prefix(std::string_view cp949, size_t maxBytes);
// As cp949Prefix, and never between the CR and the LF of a line end either: a text cut there
// keeps whole lines' ends.
size_t cp949TextPrefix(std::string_view cp949, size_t maxBytes);

}  // namespace plat
