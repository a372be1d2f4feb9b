/*
 * Turns elapsed time into a level and a level into an ante, both held at the last level.
 */
#include "devserver/tournament/blind_schedule.h"

int BlindSchedule::LevelAt(TableTime elapsed) const {
    if (antes.empty() || levelMs <= 0 || elapsed <= 0) return 0;
    const TableTime level = elapsed / levelMs;
    const auto last = static_cast<TableTime>(antes.size()) - 1;
    // With three antes and 600000 ms levels, 2500000 ms gives 4, held at 2.
    return static_cast<int>(level < last ? level : last);
}

std::int32_t BlindSchedule::AnteOf(int level) const {
    if (antes.empty()) return 1;
    if (level < 0) level = 0;
    const auto last = static_cast<int>(antes.size()) - 1;
    return antes[static_cast<std::size_t>(level < last ? level : last)];
}
