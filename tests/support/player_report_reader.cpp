/*
 * Parses the player's report lines and waits for the one that shows the last step.
 * ParsePlayerReport splits a line into ten words, checks the fixed ones and converts the rest.
 * WaitForPlayerEnd passes it each line from the driver and skips those that are no report.
 */
#include "player_report_reader.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <sstream>
#include <string>

namespace {

// The whole text has to be a number: "4x" and an empty text are refused.
bool Number(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "-" none, else numbers joined by ':'.
bool Numbers(std::string_view joined, std::vector<int>& numbers) {
    if (joined == "-") return true;
    // "12:7" gives 12 from 0 to 2 and 7 from 3 to 4, then `at` is 5 and the loop ends. The `<=`
    // lets the empty piece after a trailing ':' be seen and refused.
    for (std::size_t at = 0; at <= joined.size();) {
        const std::size_t end = std::min(joined.find(':', at), joined.size());
        int value = 0;
        if (!Number(joined.substr(at, end - at), value)) return false;
        numbers.push_back(value);
        at = end + 1;
    }
    return true;
}

}  // namespace

std::optional<PlayerReport> ParsePlayerReport(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::string word, slash, state, speed, boardWord, board, winnersWord, winners;
    PlayerReport report;
    if (!(in >> word >> report.step >> slash >> report.count >> state >> speed >> boardWord >>
          board >> winnersWord >> winners)) {
        return std::nullopt;
    }
    if (word != "player" || slash != "/" || boardWord != "board" || winnersWord != "winners" ||
        speed.size() < 2 || speed[0] != 'x' ||
        !Number(std::string_view(speed).substr(1), report.speed) || !Numbers(board, report.board) ||
        !Numbers(winners, report.winners)) {
        return std::nullopt;
    }
    // Any other state word counts as not playing.
    report.playing = state == "playing";
    return report;
}

std::optional<PlayerReport> WaitForPlayerEnd(DialogDriver& driver, int timeoutMs) {
    // One deadline covers the whole wait, so a steady flow of other lines cannot extend it; each
    // read gets only the time left.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        const std::optional<std::string> line = driver.ReadLine(static_cast<int>(left.count()));
        if (!line) return std::nullopt;
        const std::optional<PlayerReport> report = ParsePlayerReport(*line);
        if (report && report->step == report->count) return report;
    }
}
