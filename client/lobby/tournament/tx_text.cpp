#include "lobby/tournament/tx_text.h"

#include <algorithm>

#include "platform/encoding.h"

namespace {

constexpr std::string_view kSeparator = "  ";

// The field from `at` to the next pair of blanks (keeping `keep` bytes of it), or to the end
// of the text; `at` becomes where the next field starts, npos once no pair is left.
std::string_view TakeField(std::string_view text, std::size_t& at, std::size_t keep) {
    if (at == std::string_view::npos || at > text.size()) {
        at = std::string_view::npos;
        return {};
    }
    const std::size_t pair = text.find(kSeparator, at);
    if (pair == std::string_view::npos) {
        // The field runs to the end of the text; nothing is left for the later ones.
        const std::string_view rest = text.substr(at);
        at = std::string_view::npos;
        return rest;
    }
    const std::string_view field = text.substr(at, pair - at + keep);
    at = pair + kSeparator.size();
    return field;
}

// Where the character holding byte `index` begins.
std::size_t CharacterStart(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next =
            at + (plat::isCp949Lead(static_cast<unsigned char>(text[at])) ? 2 : 1);
        if (next > index) return at;
        at = next;
    }
    return text.size();
}

// Where the character holding byte `index` ends (one past its last byte).
std::size_t CharacterEnd(std::string_view text, std::size_t index) {
    const std::size_t start = CharacterStart(text, index);
    if (start >= text.size()) return text.size();
    const bool lead = plat::isCp949Lead(static_cast<unsigned char>(text[start]));
    return std::min(text.size(), start + (lead ? 2 : 1));
}

}  // namespace

ScheduleFields SplitScheduleLine(std::string_view text) {
    ScheduleFields fields;
    std::size_t at = 0;
    fields.date = TakeField(text, at, 1);
    fields.time = TakeField(text, at, 0);
    fields.name = TakeField(text, at, 0);
    if (at != std::string_view::npos && at <= text.size()) fields.state = text.substr(at);
    return fields;
}

TitleRuns SplitTitleRuns(std::string_view title, int start, int end) {
    const int length = static_cast<int>(title.size());
    if (length == 0 || start > length || end < 1 || end < start) return {title, {}, {}};
    const std::size_t first =
        CharacterStart(title, static_cast<std::size_t>(std::max(start, 1) - 1));
    const std::size_t last =
        CharacterEnd(title, static_cast<std::size_t>(std::min(end, length) - 1));
    return {title.substr(0, first), title.substr(first, last - first), title.substr(last)};
}
