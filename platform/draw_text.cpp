/*
 * Lays out CP949 text in a box and draws it. layoutText strips the '&' prefixes, splits the text
 * into lines, shortens and aligns each by its measured width, and returns their positions;
 * drawLayout then paints them without measuring again. Text is walked by whole characters of one
 * or two bytes, so no cut falls inside a double-byte character.
 */
#include "platform/draw_text.h"

#include <algorithm>

#include "platform/encoding.h"

namespace plat {

namespace {

bool isLead(char c) {
    return isCp949Lead(static_cast<unsigned char>(c));
}

// A lead byte at the very end has no partner and counts as one byte, so callers never step past
// the text.
std::size_t charLength(std::string_view text, std::size_t at) {
    return isLead(text[at]) && at + 1 < text.size() ? 2 : 1;
}

// Turns "A&&B&C" into "A&BC". Double-byte characters are copied as pairs, so their second byte is
// never tested as a prefix.
std::string withoutPrefixes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isLead(text[i]) && i + 1 < text.size()) {
            out.append(text.substr(i, 2));
            ++i;
        } else if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out.push_back('&');
                ++i;
            }
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Splits one paragraph into lines no wider than width where it can: after blanks and around
// double-byte characters. A word wider than the box stays whole on its own line.
void wrap(const Font& font, std::string_view para, int width, std::vector<std::string>& lines) {
    std::size_t start = 0;
    while (start < para.size()) {
        std::size_t lastBreak = std::string_view::npos;
        std::size_t i = start;
        std::size_t end = para.size();
        while (i < para.size()) {
            const std::size_t len = charLength(para, i);
            // The test i > start lets each line take at least one character, even in a box
            // narrower than that, so the loop moves on.
            if (font.textWidth(para.substr(start, i + len - start)) > width && i > start) {
                // With one unit per character and width 3, "ab cd" overflows at 'c' and goes back
                // to the blank, giving "ab" and "cd". With no break seen yet, the cut falls before
                // the character that overflowed.
                end = para[i] == ' ' ? i : (lastBreak != std::string_view::npos ? lastBreak : i);
                break;
            }
            if (para[i] == ' ') lastBreak = i;
            if (len == 2) lastBreak = i + 2;
            if (i + len < para.size() && isLead(para[i + len])) lastBreak = i + len;
            i += len;
        }
        if (i >= para.size()) end = para.size();
        // Only a blank at the start of the paragraph can leave the break at start; taking that one
        // byte keeps the loop from repeating forever.
        if (end <= start) end = start + 1;
        std::string_view line = para.substr(start, end - start);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end;
        while (start < para.size() && para[start] == ' ') ++start;
    }
}

std::vector<std::string> splitLines(const Font& font, const std::string& text, int width,
                                    std::uint32_t format) {
    std::vector<std::string> lines;
    if (format & DT_SINGLELINE) {
        std::string line;
        for (char c : text) {
            if (c != '\r') line.push_back(c == '\n' ? ' ' : c);
        }
        lines.push_back(std::move(line));
        return lines;
    }
    std::size_t start = 0;
    // The test is <= so that text ending in '\n' gives a last empty line: "a\n" becomes "a" and
    // "".
    while (start <= text.size()) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        std::string_view para(text.data() + start, nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        // wrap gives no line for an empty paragraph, so an empty one takes the other branch and
        // keeps its height in the layout.
        if ((format & DT_WORDBREAK) && !para.empty()) {
            wrap(font, para, width, lines);
        } else {
            lines.emplace_back(para);
        }
        start = nl + 1;
    }
    return lines;
}

// The longest start of the line, cut between characters, that fits the width with "..."
// behind it; "..." alone when nothing does.
std::string withEndEllipsis(const Font& font, const std::string& line, int width) {
    constexpr std::string_view kDots = "...";
    std::string fitted(kDots);
    for (std::size_t i = 0; i < line.size(); i += charLength(line, i)) {
        const std::size_t end = i + charLength(line, i);
        std::string candidate = line.substr(0, end);
        candidate += kDots;
        if (font.textWidth(candidate) > width) break;
        fitted = std::move(candidate);
    }
    return fitted;
}

}  // namespace

int TextLayout::width() const {
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

TextLayout layoutText(const Font& font, std::string_view cp949, const Rect& box,
                      std::uint32_t format) {
    TextLayout layout;
    layout.lineHeight = font.lineHeight();
    if (cp949.empty()) return layout;
    const std::string text = (format & DT_NOPREFIX) ? std::string(cp949) : withoutPrefixes(cp949);
    int y = box.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) {
            // With box top 10, box height 30 and line height 12, y is 10 + 18 / 2 = 19. DT_VCENTER
            // wins over DT_BOTTOM when both are set.
            y = box.top + (box.height() - layout.lineHeight) / 2;
        } else if (format & DT_BOTTOM) {
            y = box.bottom - layout.lineHeight;
        }
    }
    for (std::string& lineText : splitLines(font, text, box.width(), format)) {
        TextLine line{std::move(lineText), box.left, y, 0};
        line.width = font.textWidth(line.text);
        if ((format & DT_END_ELLIPSIS) && line.width > box.width()) {
            line.text = withEndEllipsis(font, line.text, box.width());
            // Measured again because the alignment below works from the width of the shortened
            // text.
            line.width = font.textWidth(line.text);
        }
        if (format & DT_CENTER) {
            line.x = box.left + (box.width() - line.width) / 2;
        } else if (format & DT_RIGHT) {
            line.x = box.right - line.width;
        }
        layout.lines.push_back(std::move(line));
        y += layout.lineHeight;
    }
    return layout;
}

void drawLayout(Surface& target, const RasterFont& font, const TextLayout& layout,
                std::uint32_t pixel, const Rect& clip, std::optional<std::uint32_t> background) {
    const Rect area = intersect(clip, target.bounds());
    for (const TextLine& line : layout.lines) {
        // Filled before the line's glyphs so they stay on top, and only as wide as the line's
        // text, not the box.
        if (background) {
            const Rect cells =
                intersect(area, {line.x, line.y, line.x + line.width, line.y + layout.lineHeight});
            if (!isEmpty(cells)) fillRect(target, cells, *background);
        }
        font.drawLine(target, line.x, line.y, line.text, pixel, area);
    }
}

void drawText(Surface& target, const RasterFont& font, std::string_view cp949, const Rect& box,
              std::uint32_t pixel, std::uint32_t format) {
    // The clip limits drawing only; the layout still uses the box, so with DT_NOCLIP lines wrap
    // and align to it as before.
    const Rect clip = (format & DT_NOCLIP) ? target.bounds() : box;
    drawLayout(target, font, layoutText(font, cp949, box, format), pixel, clip);
}

}  // namespace plat
