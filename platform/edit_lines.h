#pragma once
#include <string_view>
#include <vector>

#include "platform/font.h"

namespace plat {

// One display line of a multi-line edit box: the bytes [start, end) of the text are shown;
// the next line starts at `next` (end + 2 after a CR LF, end itself after a wrap).
struct EditLine {
    int start = 0;
    int end = 0;
    int next = 0;
    // Ended by the box's width rather than by a CR LF.
    bool wrapped() const { return next == end; }
    bool operator==(const EditLine&) const = default;
};

// Breaks CP949 text into display lines: at each CR LF, and where the next character would
// pass `width` pixels: after the blanks that follow a word (they may hang past the edge), or
// before or after a double-byte character, else (a word wider than the box) between two
// characters. Never inside a double-byte character; a line holds at least one character.
// An empty text, and a text ending in CR LF, end in an empty line.
std::vector<EditLine> layoutEditLines(std::string_view cp949, const Font& font, int width);

// The line a caret position lies on: the last line starting at or before it; at the start of
// a wrapped line's follower the caret shows at the wrapped line's end when `atLineEnd`.
int editLineOf(const std::vector<EditLine>& lines, int pos, bool atLineEnd);

// The caret position on the line nearest to x pixels from the line's left edge.
int editPosAtX(std::string_view cp949, const EditLine& line, const Font& font, int x);

}  // namespace plat
