// Replay files travel between players: any bytes go through the summary reader and the strict
// replay reader. Never a crash, every summary field within its width, and every accepted replay
// holds only positions 0-5 and cards 0-52.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "replay/replay_reader.h"
#include "replay/replay_summary.h"

namespace {

void CheckSummary(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (file == nullptr) return;
    const ReplaySummary summary = ReadReplaySummary(file);
    std::fclose(file);
    if (summary.date.size() > ReplaySummary::kDateBytes ||
        summary.channel.size() > ReplaySummary::kChannelBytes ||
        summary.roster.size() > ReplaySummary::kRosterBytes ||
        summary.winner.size() > ReplaySummary::kWinnerBytes ||
        summary.rank.size() > ReplaySummary::kRankBytes) {
        std::abort();
    }
}

bool IsPosition(int number) {
    return number >= 0 && number <= 5;
}

void CheckReplay(std::string_view bytes) {
    const auto read = ReadReplay(bytes);
    const Replay* replay = std::get_if<Replay>(&read);
    if (replay == nullptr) return;
    if (!IsPosition(replay->dealer)) std::abort();
    for (const ReplayPlayer& player : replay->info.players) {
        if (!IsPosition(player.number)) std::abort();
    }
    for (const ReplayEvent& event : replay->events) {
        if (!IsPosition(event.number) || event.cardCount < 0 || event.cardCount > 3) std::abort();
        for (int card : event.cards) {
            if (card < 0 || card > 52) std::abort();
        }
    }
    for (int card : replay->result.handCards) {
        if (card < 1 || card > 52) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckSummary(data, size);
    CheckReplay(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
