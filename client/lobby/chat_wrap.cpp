#include "lobby/chat_wrap.h"

#include <algorithm>

#include "core/util/text_rows.h"

namespace {

// The lobby's rows: the chat's continuation rows are measured with their indent and may pass
// the limit by the character that ends them; the notice's have no indent and never pass it.
RowCut ChatCut(int limit) {
    return {limit, kChatRowIndent, false};
}
RowCut NoticeCut(int limit) {
    return {limit, {}, true};
}

}  // namespace

std::vector<ChatRow> WrapChatLine(std::string_view line, int prefixLength, int listWidth,
                                  const plat::Font& font) {
    const std::vector<std::string_view> cut =
        CutTextRows(line, kChatLineMax, ChatCut(listWidth - kChatWrapMargin), font);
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
        CutTextRows(line, kChatLineMax, NoticeCut(listWidth - kNoticeWrapMargin), font);
    return {cut.begin(), cut.end()};
}
