#pragma once
#include <cstdint>
#include <vector>

#include "devserver/table/table_stakes.h"

// The blind levels of a tournament or a match: an ante per level, each level lasting the same
// time; the last level stays. Small blind 2 x and big blind 4 x the ante.
struct BlindSchedule {
    std::vector<std::int32_t> antes{10};
    TableTime levelMs = 600000;

    // The level (0 first) once `elapsed` has passed since the start.
    int LevelAt(TableTime elapsed) const;
    std::int32_t AnteOf(int level) const;
};
