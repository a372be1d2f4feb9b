#pragma once

// The table's layout points, read from the two layout files; a missing file leaves its
// points at 0.
struct LayoutPoint {
    int x = 0;
    int y = 0;
};

struct CSeatLayout {
    LayoutPoint points[9];
};

// ".\c_interface\position_hdm.dat", by screen position where a table has six entries.
struct PositionLayout {
    LayoutPoint potTarget;
    LayoutPoint pot;
    LayoutPoint myBet;
    LayoutPoint seat[6];
    LayoutPoint deck;
    CSeatLayout seatLayout[6];
    LayoutPoint roomTitle;
    LayoutPoint boardCard;
};

// ".\c_interface\chip_hdm.dat": the pot's seven chip columns and each screen position's 15
// and 9 chip points.
struct ChipLayout {
    static constexpr int kColumns = 7;
    static constexpr int kSeatChips = 15;
    static constexpr int kSeatChipsB = 9;
    LayoutPoint potChip[kColumns];
    int chipColumn[kColumns] = {};
    LayoutPoint seatChip[6][kSeatChips];
    LayoutPoint seatChipB[6][kSeatChipsB];
};

inline constexpr const char* kPositionFile = ".\\c_interface\\position_hdm.dat";
inline constexpr const char* kChipFile = ".\\c_interface\\chip_hdm.dat";

// Each reads a file of the system's path form; false (layout untouched) when it cannot be
// opened. Lines past the end of a short file leave their points as they are.
bool LoadPositionFile(const char* path, PositionLayout& layout);
bool LoadChipFile(const char* path, ChipLayout& layout);
