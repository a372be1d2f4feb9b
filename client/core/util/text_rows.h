#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class Font;
}

// How a line is cut into rows at a width in pixels.
struct RowCut {
    int limit = 0;
    // Measured in front of every row but the first; the caller puts it there.
    std::string_view indent;
    // True: a row is measured with the character that would end it, so no row is wider
    // than the limit. False: measured up to that character, so a row may pass the limit by
    // it.
    bool measureWithCharacter = true;
};

// Cuts the first `maxBytes` bytes of a CP949 line (cut on a character boundary) into rows:
// a line that fits stays one row; else rows are broken at any character, never inside a
// double-byte one, and what is left at the end is the last row even when it is exactly as
// wide as the limit.
std::vector<std::string_view> CutTextRows(std::string_view line, std::size_t maxBytes,
                                          const RowCut& cut, const plat::Font& font);

// Appends as much of `text` as keeps `line` within `maxBytes` bytes, never splitting a
// double-byte character.
void AppendCp949Bounded(std::string& line, std::string_view text, std::size_t maxBytes);
