/*
 * Takes five short fields from the first lines of a replay file. ReadReplaySummaryFile opens the
 * file and passes it to ReadReplaySummary, which walks the lines in order, picks the leading words
 * of each summary line and trims them to the width of their field. The content is not checked, so
 * a short or odd file still gives a summary.
 */
#include "replay/replay_summary.h"

#include <memory>
#include <string_view>

#include "platform/encoding.h"
#include "replay/bounded_line.h"

namespace {

constexpr int kHeadLines = 8;
constexpr int kFirstSummaryLine = 3;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool IsWordBreak(char c) {
    // No CP949 trail byte is below 0x41, so none of these four can be half of a character.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The words of a line from the first, `count` of them joined by one blank.
std::string FirstWords(std::string_view line, int count) {
    std::string words;
    std::size_t at = 0;
    for (int word = 0; word < count; ++word) {
        while (at < line.size() && IsWordBreak(line[at])) ++at;
        if (at == line.size()) break;
        const std::size_t start = at;
        while (at < line.size() && !IsWordBreak(line[at])) ++at;
        if (!words.empty()) words += ' ';
        words.append(line.substr(start, at - start));
    }
    return words;
}

std::string Bounded(std::string text, std::size_t maxBytes) {
    text.resize(plat::cp949Prefix(text, maxBytes));
    return text;
}

}  // namespace

ReplaySummary ReadReplaySummary(std::FILE* file) {
    ReplaySummary summary;
    std::string line, read;
    bool tooLong = false;
    for (int index = 0; index < kHeadLines; ++index) {
        // A failed read leaves line untouched, which is why read is a buffer of its own; an empty
        // file leaves every field empty.
        if (ReadBoundedLine(file, read, tooLong)) line = read;
        // Index 3 gives case 0 and index 7 gives case 4; the lines before them give negative
        // numbers and are only read past.
        switch (index - kFirstSummaryLine) {
            case 0:
                summary.date = Bounded(FirstWords(line, 2), ReplaySummary::kDateBytes);
                break;
            case 1:
                summary.channel = Bounded(FirstWords(line, 1), ReplaySummary::kChannelBytes);
                break;
            case 2:
                summary.roster = Bounded(FirstWords(line, 1), ReplaySummary::kRosterBytes);
                break;
            case 3:
                summary.winner = Bounded(FirstWords(line, 1), ReplaySummary::kWinnerBytes);
                break;
            case 4:
                summary.rank = Bounded(FirstWords(line, 1), ReplaySummary::kRankBytes);
                break;
            default:
                break;
        }
    }
    return summary;
}

std::optional<ReplaySummary> ReadReplaySummaryFile(const std::filesystem::path& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    return ReadReplaySummary(file.get());
}
