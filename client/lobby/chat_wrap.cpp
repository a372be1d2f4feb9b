#include "lobby/chat_wrap.h"

#include <algorithm>

#include "platform/encoding.h"
#include "platform/font.h"

namespace {

enum class WrapKind { Chat, Notice };

int Measure(const plat::Font& font, bool indent, std::string_view part) {
    if (!indent) return font.textWidth(part);
    std::string text(kChatRowIndent);
    text.append(part);
    return font.textWidth(text);
}

// The rows of `line` without their indent; the first starts at the line's start.
std::vector<std::string_view> CutRows(std::string_view line, int limit, const plat::Font& font,
                                      WrapKind kind) {
    line = line.substr(0, plat::cp949Prefix(line, kChatLineMax));
    std::vector<std::string_view> rows;
    if (font.textWidth(line) <= limit) {
        rows.push_back(line);
        return rows;
    }
    std::size_t s = 0;
    for (std::size_t p = 0;; ++p) {
        const bool indent = kind == WrapKind::Chat && s != 0;
        if (Measure(font, indent, line.substr(s)) < limit) break;
        if (p >= line.size()) break;
        const std::size_t lead = p;
        // A lead byte steps to its trail byte, but never past the text's end.
        const bool doubleByte =
            plat::isCp949Lead(static_cast<unsigned char>(line[p])) && p + 1 < line.size();
        if (doubleByte) ++p;
        // The chat measures up to the character at p, the notice up to and with it.
        const std::size_t measuredEnd = kind == WrapKind::Chat ? p : p + 1;
        if (Measure(font, indent, line.substr(s, measuredEnd - s)) > limit) {
            const std::size_t cut = doubleByte ? lead : p;
            if (cut > s) rows.push_back(line.substr(s, cut - s));
            s = cut;
        }
    }
    // What is left is the last row, also when it is not narrower than the limit (it would
    // otherwise be lost).
    if (s < line.size()) rows.push_back(line.substr(s));
    return rows;
}

}  // namespace

std::vector<ChatRow> WrapChatLine(std::string_view line, int prefixLength, int listWidth,
                                  const plat::Font& font) {
    const std::vector<std::string_view> cut =
        CutRows(line, listWidth - kChatWrapMargin, font, WrapKind::Chat);
    std::vector<ChatRow> rows;
    rows.reserve(cut.size());
    for (std::size_t i = 0; i < cut.size(); ++i) {
        if (i == 0) {
            const int length = static_cast<int>(cut[i].size());
            rows.push_back({std::string(cut[i]), std::clamp(prefixLength, 0, length)});
        } else {
            std::string text(kChatRowIndent);
            text.append(cut[i]);
            rows.push_back({std::move(text), 0});
        }
    }
    return rows;
}

std::vector<std::string> WrapNoticeLine(std::string_view line, int listWidth,
                                        const plat::Font& font) {
    const std::vector<std::string_view> cut =
        CutRows(line, listWidth - kNoticeWrapMargin, font, WrapKind::Notice);
    return {cut.begin(), cut.end()};
}
