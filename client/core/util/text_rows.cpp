#include "core/util/text_rows.h"

#include "platform/encoding.h"
#include "platform/font.h"

namespace {

int Measure(const plat::Font& font, std::string_view indent, std::string_view part) {
    if (indent.empty()) return font.textWidth(part);
    std::string text(indent);
    text.append(part);
    return font.textWidth(text);
}

}  // namespace

std::vector<std::string_view> CutTextRows(std::string_view line, std::size_t maxBytes,
                                          const RowCut& cut, const plat::Font& font) {
    line = line.substr(0, plat::cp949Prefix(line, maxBytes));
    std::vector<std::string_view> rows;
    if (font.textWidth(line) <= cut.limit) {
        rows.push_back(line);
        return rows;
    }
    std::size_t s = 0;
    for (std::size_t p = 0;; ++p) {
        const std::string_view indent = s != 0 ? cut.indent : std::string_view();
        if (Measure(font, indent, line.substr(s)) < cut.limit) break;
        if (p >= line.size()) break;
        const std::size_t lead = p;
        // A lead byte steps to its trail byte, but never past the text's end.
        const bool doubleByte =
            plat::isCp949Lead(static_cast<unsigned char>(line[p])) && p + 1 < line.size();
        if (doubleByte) ++p;
        const std::size_t measuredEnd = cut.measureWithCharacter ? p + 1 : p;
        if (Measure(font, indent, line.substr(s, measuredEnd - s)) > cut.limit) {
            const std::size_t at = doubleByte ? lead : p;
            if (at > s) rows.push_back(line.substr(s, at - s));
            s = at;
        }
    }
    // What is left is the last row, also when it is not narrower than the limit (it would
    // otherwise be lost).
    if (s < line.size()) rows.push_back(line.substr(s));
    return rows;
}

void AppendCp949Bounded(std::string& line, std::string_view text, std::size_t maxBytes) {
    if (line.size() >= maxBytes) return;
    line.append(text.substr(0, plat::cp949Prefix(text, maxBytes - line.size())));
}
