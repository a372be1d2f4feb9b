/*
 * Breaks CP949 text into display lines and maps caret positions and x offsets onto them.
 * layoutEditLines cuts the text at each CR LF and has wrapParagraph fold every piece to the width.
 * editLineOf and editPosAtX then work on the resulting lines, which hold byte offsets, so the
 * lines must be laid out again whenever the text, font or width changes.
 */
#include "platform/edit_lines.h"

#include <cstdlib>

#include "platform/encoding.h"

namespace plat {

namespace {

int charLength(std::string_view text, int at) {
    const bool lead = isCp949Lead(static_cast<unsigned char>(text[at]));
    return lead && at + 1 < static_cast<int>(text.size()) ? 2 : 1;
}

int widthOf(std::string_view text, int from, int to, const Font& font) {
    return font.textWidth(text.substr(from, to - from));
}

// Appends the lines of one paragraph, the bytes [start, end) between line breaks; its last
// line gets `next` as where the following one starts.
void wrapParagraph(std::string_view text, int start, int end, int next, const Font& font, int width,
                   std::vector<EditLine>& lines) {
    int lineStart = start;
    for (;;) {
        int breakAt = lineStart;  // where the line may end at the latest, lineStart: none yet
        int cut = end;
        for (int i = lineStart; i < end;) {
            if (text[i] == ' ') {
                // Blanks hang past the edge and end the word before them.
                while (i < end && text[i] == ' ') ++i;
                breakAt = i;
                continue;
            }
            const int length = charLength(text, i);
            // A double-byte character may be parted from whatever precedes it, even without a
            // blank.
            if (length == 2 && i > lineStart) breakAt = i;
            if (i > lineStart && widthOf(text, lineStart, i + length, font) > width) {
                // With 8-pixel cells and width 40, "abc defgh" overflows at 'e' (48 pixels) and is
                // cut at 4, after the blank; "abcdefg" has no break and is cut at 5. Either way
                // the cut lies past lineStart, so the loop moves on.
                cut = breakAt > lineStart ? breakAt : i;
                break;
            }
            i += length;
            if (length == 2) breakAt = i;
        }
        if (cut >= end) {
            lines.push_back({lineStart, end, next});
            return;
        }
        lines.push_back({lineStart, cut, cut});
        lineStart = cut;
    }
}

}  // namespace

std::vector<EditLine> layoutEditLines(std::string_view cp949, const Font& font, int width) {
    std::vector<EditLine> lines;
    const int size = static_cast<int>(cp949.size());
    for (int start = 0;;) {
        const std::size_t found = cp949.find("\r\n", static_cast<std::size_t>(start));
        const int end = found == std::string_view::npos ? size : static_cast<int>(found);
        const bool last = end == size;
        wrapParagraph(cp949, start, end, last ? end : end + 2, font, width, lines);
        if (last) return lines;
        start = end + 2;
    }
}

int editLineOf(const std::vector<EditLine>& lines, int pos, bool atLineEnd) {
    int line = static_cast<int>(lines.size()) - 1;
    while (line > 0 && lines[line].start > pos) --line;
    if (atLineEnd && line > 0 && pos == lines[line].start && lines[line - 1].wrapped()) --line;
    return line < 0 ? 0 : line;
}

int editPosAtX(std::string_view cp949, const EditLine& line, const Font& font, int x) {
    int best = line.start;
    int bestDistance = std::abs(x);
    for (int pos = line.start; pos < line.end;) {
        pos += charLength(cp949, pos);
        if (pos > line.end) break;
        const int distance = std::abs(widthOf(cp949, line.start, pos, font) - x);
        // A tie keeps the earlier position: with 8-pixel cells, x = 12 gives the first character's
        // end, not the second's.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = pos;
        }
    }
    return best;
}

}  // namespace plat
