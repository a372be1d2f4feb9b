// The multi-line side of the edit control: accepted text, line layout, moving by lines and
// drawing the lines.
#include <algorithm>

#include "platform/edit_control.h"
#include "platform/painter.h"

namespace plat {

namespace {

bool isControl(unsigned char b) {
    return b < 0x20 || b == 0x7F;
}

// Where nothing can measure (no face opened) lines are still laid out, one cell a byte.
const Font& measuring(const RasterFont* font) {
    static const FixedWidthFont fallback;
    return font ? static_cast<const Font&>(*font) : fallback;
}

}  // namespace

std::string EditControl::acceptedText(std::string_view cp949) const {
    std::string out;
    out.reserve(cp949.size());
    for (std::size_t i = 0; i < cp949.size(); ++i) {
        const char c = cp949[i];
        if (m_multiLine && (c == '\r' || c == '\n')) {
            // Every line end becomes CR LF, whatever the source wrote.
            if (c == '\r' && i + 1 < cp949.size() && cp949[i + 1] == '\n') ++i;
            out += "\r\n";
        } else if (!isControl(static_cast<unsigned char>(c))) {
            out.push_back(c);
        }
    }
    return out;
}

void EditControl::setMultiLine(bool on, bool wantReturn) {
    m_wantReturn = wantReturn;
    if (m_multiLine == on) return;
    m_multiLine = on;
    // Line breaks go with the lines.
    if (!on) setText(m_text);
    changed();
}

std::vector<EditLine> EditControl::lines(std::string_view shown) const {
    return layoutEditLines(shown, measuring(font()), inner().width());
}

int EditControl::caretLine() const {
    if (!m_multiLine) return 0;
    return editLineOf(lines(m_text), m_caret, m_caretAtLineEnd);
}

void EditControl::moveByLines(int delta, bool shift) {
    const std::vector<EditLine> all = lines(m_text);
    const Font& f = measuring(font());
    const int line = editLineOf(all, m_caret, m_caretAtLineEnd);
    const int target = line + delta;
    // The first line has none above it, the last none below: the caret stays.
    if (target < 0 || target >= static_cast<int>(all.size())) return;
    const int goal = m_goalX >= 0 ? m_goalX
                                  : f.textWidth(std::string_view(m_text).substr(
                                        all[line].start, m_caret - all[line].start));
    const EditLine& to = all[target];
    const int pos = editPosAtX(m_text, to, f, goal);
    moveCaret(pos, shift);
    m_goalX = goal;
    m_caretAtLineEnd = to.wrapped() && pos == to.end;
}

void EditControl::moveInLine(bool toEnd, bool shift) {
    const std::vector<EditLine> all = lines(m_text);
    const EditLine& line = all[editLineOf(all, m_caret, m_caretAtLineEnd)];
    moveCaret(toEnd ? line.end : line.start, shift);
    m_caretAtLineEnd = toEnd && line.wrapped();
}

void EditControl::click(int x, int y, bool shift) {
    if (!m_multiLine) {
        click(x, shift);
        return;
    }
    const std::vector<EditLine> all = lines(m_text);
    const Font& f = measuring(font());
    const Rect in = inner();
    const int height = std::max(1, f.lineHeight());
    // Above or below the box (a drag) picks the line beyond the shown ones.
    const int row = y >= in.top ? (y - in.top) / height : -1 - (in.top - y - 1) / height;
    const int line = std::clamp(m_firstLine + row, 0, static_cast<int>(all.size()) - 1);
    const int pos = editPosAtX(m_text, all[line], f, x - in.left);
    moveCaret(pos, shift);
    m_caretAtLineEnd = all[line].wrapped() && pos == all[line].end;
    followCaret();
}

EditControl::ShownLines EditControl::shownLines() const {
    ShownLines view;
    // The composition shows at the caret, laid out with the text around it.
    const int composed = static_cast<int>(m_composition.size());
    view.text = m_text.substr(0, m_caret) + m_composition + m_text.substr(m_caret);
    view.caret = m_caret + composed;
    view.lines = lines(view.text);
    view.caretLine = editLineOf(view.lines, view.caret, m_caretAtLineEnd && composed == 0);
    // Scroll so that the caret's line is shown, and no further than the last line needs.
    const int height = std::max(1, measuring(font()).lineHeight());
    const int rows = std::max(1, inner().height() / height);
    const int count = static_cast<int>(view.lines.size());
    view.firstLine =
        std::clamp(m_firstLine, std::max(0, view.caretLine - rows + 1), view.caretLine);
    view.firstLine = std::min(view.firstLine, std::max(0, count - rows));
    return view;
}

Rect EditControl::inputRect() const {
    if (!m_multiLine) return inTopLevel(m_rect);
    const ShownLines view = shownLines();
    const Font& f = measuring(font());
    const Rect in = inner();
    const int height = std::max(1, f.lineHeight());
    const EditLine& line = view.lines[view.caretLine];
    const std::string_view text =
        std::string_view(view.text).substr(line.start, line.end - line.start);
    // Blanks may hang past the right edge: the rectangle stays inside the box.
    const auto xAt = [&](int pos) {
        return std::min(in.left + f.textWidth(text.substr(0, pos - line.start)), in.right - 1);
    };
    const int from = xAt(std::max(m_caret, line.start));
    const int y = in.top + (view.caretLine - view.firstLine) * height;
    return inTopLevel({from, y, std::max(from + 1, xAt(view.caret)), y + height});
}

void EditControl::drawLines(Surface& target, const Rect& box) {
    const RasterFont& f = *font();
    const int bpp = target.bitsPerPixel();
    const std::uint32_t textPixel = rgbToPixel(colorRefToRgb(m_textColor), bpp);
    const ShownLines view = shownLines();
    const std::string& shown = view.text;
    const int caretShown = view.caret;
    const std::vector<EditLine>& all = view.lines;
    const int count = static_cast<int>(all.size());
    const int caretAt = view.caretLine;
    m_firstLine = view.firstLine;
    const Rect in = inner();
    const int height = std::max(1, f.lineHeight());

    const Rect clip =
        intersect(box, {m_rect.left + 1, m_rect.top, m_rect.right - 1, m_rect.bottom});
    const int lo = std::min(m_caret, m_anchor);
    const int hi = std::max(m_caret, m_anchor);
    for (int i = m_firstLine; i < count; ++i) {
        const int y = in.top + (i - m_firstLine) * height;
        if (y >= m_rect.bottom) break;
        const EditLine& line = all[i];
        const std::string_view text =
            std::string_view(shown).substr(line.start, line.end - line.start);
        const auto xAt = [&](int pos) {
            return in.left + f.textWidth(text.substr(0, pos - line.start));
        };
        // The part of [from, to) on this line, one row high.
        const auto span = [&](int from, int to, int top) {
            const int a = std::max(from, line.start);
            const int b = std::min(to, line.end);
            if (a >= b) return Rect{};
            return intersect(clip, {xAt(a), top, xAt(b), y + height});
        };
        f.drawLine(target, in.left, y, text, textPixel, clip);
        // Selection and composition never exist together: composing replaces the selection.
        if (const Rect sel = span(lo, hi, y); !isEmpty(sel)) {
            fillRect(target, sel, rgbToPixel(kEditSelectionBack, bpp));
            f.drawLine(target, in.left, y, text, rgbToPixel(kEditSelectionText, bpp), sel);
        }
        if (const Rect under = span(m_caret, caretShown, y + height - 1); !isEmpty(under)) {
            fillRect(target, under, textPixel);
        }
        if (m_drawnBlink == 0 && i == caretAt) {
            const int x = xAt(caretShown);
            const Rect caret = intersect(clip, {x, y, x + 1, y + height});
            if (!isEmpty(caret)) fillRect(target, caret, textPixel);
        }
    }
}

}  // namespace plat
