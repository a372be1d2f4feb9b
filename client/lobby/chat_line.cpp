/*
 * Builds the lobby's chat lines as one byte string plus the length of its coloured head. Names,
 * heads and texts all go in through AppendBounded, so an overlong one is cut at kChatLineMax
 * bytes.
 */
#include "lobby/chat_line.h"

#include <algorithm>

#include "core/util/text_rows.h"
#include "lobby/chat_wrap.h"

namespace {

// Public lines pad the sender's part to this many bytes so that the texts line up.
constexpr std::size_t kPublicHeadWidth = 12;

ChatLine HeadAndText(std::string head, std::string_view text) {
    ChatLine line;
    AppendBounded(line.text, head);
    // Measured after the bounded append, so the prefix cannot reach past the text even when a long
    // head was cut.
    line.prefixLength = static_cast<int>(line.text.size());
    AppendBounded(line.text, text);
    return line;
}

}  // namespace

void AppendBounded(std::string& line, std::string_view text) {
    AppendCp949Bounded(line, text, kChatLineMax);
}

ChatLine BuildPublicChatLine(std::string_view sender, std::string_view text) {
    ChatLine line;
    AppendBounded(line.text, sender);
    AppendBounded(line.text, " : ");
    // The 2 covers " :" and leaves the blank after the colon out of the prefix; min handles a name
    // that filled the line. "Bob" gives a prefix of 5, then the 6 bytes of "Bob : " are padded to
    // 12.
    line.prefixLength = static_cast<int>(std::min(line.text.size(), sender.size() + 2));
    while (line.text.size() < kPublicHeadWidth) line.text.push_back(' ');
    AppendBounded(line.text, text);
    return line;
}

ChatLine BuildWhisperLine(std::string_view sender, std::string_view text) {
    std::string head = "[Whisper:";
    head.append(sender);
    head.append("] ");
    return HeadAndText(std::move(head), text);
}

ChatLine BuildOwnWhisperLine(std::string_view addressee, std::string_view text) {
    std::string head = "[Whisper: To ";
    head.append(addressee);
    head.append("] ");
    return HeadAndText(std::move(head), text);
}
