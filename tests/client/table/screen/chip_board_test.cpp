// The tournament chip board: its record, fade-in, rows and self-hiding.
#include "table/screen/chip_board.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "parts_fakes.h"

namespace {

// Feeds the chip board a hand-built record and checks how it is parsed, drawn and taken down
// again. Record lays out the raw body, SetBoardInfo parses it, Show starts the display, and
// repeated OnDraw calls move the fade-in and the hiding timer forward. The fakes record tiles,
// texts, traces and the link's clear calls, and the link's system time is the clock for hiding.
std::vector<unsigned char> Record() {
    std::vector<unsigned char> body(CChipBoardInfo::kSize, 0);
    std::memcpy(body.data(), "alice", 5);
    // Each name field is 33 bytes, so the second starts at 33.
    std::memcpy(body.data() + 33, "bob", 3);
    body[198] = 2;
    body[199] = 1;
    const std::int64_t money = 1234567;
    // Low byte first: the amount is eight bytes little-endian from 208.
    for (int i = 0; i < 8; ++i) body[208 + i] = static_cast<unsigned char>(money >> (8 * i));
    body[256] = 100;
    body[264] = 200;
    // 144 + 1 * 256 = 400, a big blind that needs its second byte.
    body[272] = 144;
    body[273] = 1;  // 400
    return body;
}

class ChipBoard : public ::testing::Test, protected PartsFixture {
protected:
    // Declared before the board, so it exists when the board gets its address and outlives it.
    NotifyRecorder parent;
    CHDMChipBoard board{&link, &parent, 16034, 300, 150, 420, 300};
};

TEST_F(ChipBoard, ReadsTheRecordAndBoundsItsNames) {
    std::vector<unsigned char> body = Record();
    std::memset(body.data() + 66, 'x', 33);  // no NUL: 32 bytes kept
    std::memset(body.data() + 99, 'y', 31);
    // A plain cut at 32 bytes would keep half a character, so the name has to end after 31.
    body[99 + 31] = 0xB0;  // a lead byte whose second byte the field cut off
    body[99 + 32] = 0xA1;
    ChipBoardRecord r;
    ASSERT_TRUE(ChipBoardRecord::Read(body.data(), CChipBoardInfo::kSize, r));
    EXPECT_EQ(r.names[0], "alice");
    EXPECT_EQ(r.names[2], std::string(32, 'x'));
    EXPECT_EQ(r.names[3], std::string(31, 'y'));
    EXPECT_EQ(r.money[0], 1234567);
    EXPECT_EQ(r.states[1], 1);
    EXPECT_EQ(r.bigBlind, 400);
    // One byte too few refuses the whole record and also empties the names read before.
    EXPECT_FALSE(ChipBoardRecord::Read(body.data(), CChipBoardInfo::kSize - 1, r));
    EXPECT_TRUE(r.names[0].empty());
}

TEST_F(ChipBoard, AShortBodyIsTracedAndClearsTheBoard) {
    const std::vector<unsigned char> body = Record();
    board.SetBoardInfo(body.data(), 200);
    EXPECT_EQ(link.traces.size(), 1u);
    EXPECT_TRUE(board.GetRecord().names[0].empty());
    // A null body of length 0 is an ordinary way to clear the board and adds no trace.
    board.SetBoardInfo(nullptr, 0);
    EXPECT_EQ(link.traces.size(), 1u);
}

TEST_F(ChipBoard, FadesInThenShowsRowsAndStakes) {
    const std::vector<unsigned char> body = Record();
    board.SetBoardInfo(body.data(), static_cast<int>(body.size()));
    board.Show(1);
    std::vector<int> alphas;
    for (int i = 0; i < 5; ++i) {
        images.tiles.clear();
        board.OnDraw(0, 0);
        alphas.push_back(static_cast<int>(images.tiles.front().color >> 24));
    }
    EXPECT_EQ(alphas, std::vector<int>({0, 60, 120, 180, 240}));
    const auto& texts = globals.texts.texts;
    // The texts are not cleared between the draws, so seven in total means that the rows were
    // written in just one of the five, once the fade-in was through.
    ASSERT_EQ(texts.size(), 7u);  // six names and the one row with money
    EXPECT_EQ(texts[0].text, "alice");
    EXPECT_EQ(texts[0].color, 0xFFFFFFFFu);
    EXPECT_EQ(texts[1].text, "$ 1,234,567");
    EXPECT_EQ(texts[1].x, 550);
    EXPECT_EQ(texts[2].text, "bob");
    // Bob's state of 1 turns his name grey; Alice's is 0 and stays white.
    EXPECT_EQ(texts[2].color, 0xFF999999u);
    EXPECT_EQ(texts[2].y, 150 + 78 + 29);
    int emptyRows = 0;
    for (const auto& t : images.tiles) emptyRows += t.id == 649 ? 1 : 0;
    EXPECT_EQ(emptyRows, 5);
}

TEST_F(ChipBoard, HidesItselfAt5001MsNotAt5000) {
    const std::vector<unsigned char> body = Record();
    // The clock wraps after 4,096 ms, before the 5,001 are over, so the elapsed time has to be an
    // unsigned difference.
    link.systemTime = 0xFFFFF000u;  // the wait crosses the clock's wrap
    board.SetBoardInfo(body.data(), static_cast<int>(body.size()));
    board.Show(3);
    EXPECT_TRUE(board.IsVisible());
    for (int i = 0; i < 4; ++i) board.OnDraw(0, 0);  // the fade-in
    struct Case {
        std::uint32_t ms;
        bool shown;
    };
    for (const Case& c : {Case{4999, true}, Case{5000, true}, Case{5001, false}}) {
        link.systemTime = 0xFFFFF000u + c.ms;
        board.OnDraw(0, 0);
        EXPECT_EQ(board.IsVisible(), c.shown) << c.ms;
        EXPECT_EQ(link.chipBoardClears, c.shown ? 0 : 1);
    }
    // Hiding also resets the value given to Show and drops the record.
    EXPECT_EQ(board.GetValue(), 0);
    EXPECT_TRUE(board.GetRecord().names[0].empty());
}

}  // namespace
