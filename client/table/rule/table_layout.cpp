/*
 * Loads the table's drawing points from two text files whose meaning lies purely in line order.
 * Label lines are skipped without being checked, so the sequence of reads in each loader has to
 * match its file line for line. Both loaders pull lines through one LineReader, which yields empty
 * lines after the end, so a short file still loads and returns true. The chip loader finally
 * raises the seat chips above the points it read.
 */
#include "table/rule/table_layout.h"

#include <cstdio>

#include "platform/paths.h"

namespace {

// Reads lines of at most 255 bytes; the file is text, CR LF or LF.
class LineReader {
public:
    explicit LineReader(const char* path)
        : m_File(std::fopen(plat::resolvePath(path).c_str(), "r")) {}
    ~LineReader() {
        if (m_File != nullptr) std::fclose(m_File);
    }
    // The reader owns its file handle; a copy would close it a second time.
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool IsOpen() const { return m_File != nullptr; }
    // The next line, "" past the end.
    const char* Next() {
        // The text is valid only until the next call. A line longer than the buffer comes back in
        // pieces, which shifts every later read. The file must be open, so the loaders test IsOpen
        // first.
        if (std::fgets(m_Line, sizeof m_Line, m_File) == nullptr) m_Line[0] = 0;
        return m_Line;
    }
    void Skip() { Next(); }
    void Point(LayoutPoint& p) { std::sscanf(Next(), "%d%d", &p.x, &p.y); }
    void LabelledPoint(LayoutPoint& p) {
        Skip();
        Point(p);
    }

private:
    std::FILE* m_File;
    char m_Line[256] = {};
};

// Blocks of one label line and three pairs of lines: six x values, then six y values.
void ReadSeatChipBlocks(LineReader& in, int blocks, int pointsPerSeat, LayoutPoint (*table)[15],
                        LayoutPoint (*tableB)[9]) {
    for (int b = 0; b < blocks; ++b) {
        in.Skip();
        for (int pair = 0; pair < 3; ++pair) {
            // Block 2, pair 1 fills point 7 of all six positions. Five blocks make the 15 points
            // of one table, three blocks the 9 of the other.
            const int point = b * 3 + pair;
            int x[6] = {}, y[6] = {};
            std::sscanf(in.Next(), "%d%d%d%d%d%d", &x[0], &x[1], &x[2], &x[3], &x[4], &x[5]);
            std::sscanf(in.Next(), "%d%d%d%d%d%d", &y[0], &y[1], &y[2], &y[3], &y[4], &y[5]);
            for (int pos = 0; pos < 6 && point < pointsPerSeat; ++pos) {
                LayoutPoint& p = table != nullptr ? table[pos][point] : tableB[pos][point];
                p = {x[pos], y[pos]};
            }
        }
    }
}

}  // namespace

bool LoadPositionFile(const char* path, PositionLayout& layout) {
    LineReader in(path);
    if (!in.IsOpen()) return false;
    LayoutPoint unused;
    // Points read into unused only move the reader forward; dropping one would shift everything
    // after it.
    in.LabelledPoint(unused);
    in.LabelledPoint(layout.potTarget);
    in.LabelledPoint(layout.pot);
    in.LabelledPoint(layout.myBet);
    in.LabelledPoint(unused);
    in.LabelledPoint(unused);
    for (LayoutPoint& seat : layout.seat) in.LabelledPoint(seat);
    in.LabelledPoint(layout.deck);
    for (CSeatLayout& seat : layout.seatLayout) {
        in.Skip();
        for (LayoutPoint& p : seat.points) in.Point(p);
    }
    in.LabelledPoint(layout.roomTitle);
    in.LabelledPoint(layout.boardCard);
    return true;
}

bool LoadChipFile(const char* path, ChipLayout& layout) {
    LineReader in(path);
    if (!in.IsOpen()) return false;
    LayoutPoint unused;
    in.LabelledPoint(unused);
    in.Skip();
    for (int k = 0; k < ChipLayout::kColumns; ++k) {
        std::sscanf(in.Next(), "%d%d%d", &layout.potChip[k].x, &layout.potChip[k].y,
                    &layout.chipColumn[k]);
    }
    ReadSeatChipBlocks(in, 5, ChipLayout::kSeatChips, layout.seatChip, nullptr);
    ReadSeatChipBlocks(in, 3, ChipLayout::kSeatChipsB, nullptr, layout.seatChipB);
    // The chips stand higher than the points: more at the two front positions.
    for (int pos = 0; pos < 6; ++pos) {
        // Smaller y is higher on the screen: y 300 becomes 285 at position 0 and 292 at position
        // 2. The blocks above rewrite every seat point, so loading again does not add the shift
        // twice.
        const int up = pos < 2 ? 15 : 8;
        for (LayoutPoint& p : layout.seatChip[pos]) p.y -= up;
        for (LayoutPoint& p : layout.seatChipB[pos]) p.y -= up;
    }
    return true;
}
