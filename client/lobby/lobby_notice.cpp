/*
 * Builds a coloured notice line by looking the type up in a small table and appending the text to
 * its prefix.
 */
#include "lobby/lobby_notice.h"

#include "lobby/chat_line.h"

namespace {

struct NoticeStyle {
    int type;
    const char* prefix;
    std::uint32_t color;
};

// The two "[Notify] " types differ only in colour. Type 3 has no entry, so it yields no line.
constexpr NoticeStyle kNoticeStyles[] = {
    {kNoticeInfo, "[Notify] ", 0xFF467DF1},          {kNoticeAlert, "[Notify] ", 0xFFFF3232},
    {kNoticeTournament, "[Tournament]", 0xFFFF3232}, {kNoticeEvent, "[Event] ", 0xFF467DF1},
    {kNoticeMatchGame, "[Match Game] ", 0xFF467DF1},
};

}  // namespace

std::optional<NoticeLine> BuildNoticeLine(int type, std::string_view text) {
    for (const NoticeStyle& style : kNoticeStyles) {
        if (style.type != type) continue;
        NoticeLine line{style.prefix, style.color};
        AppendBounded(line.text, text);
        return line;
    }
    return std::nullopt;
}
