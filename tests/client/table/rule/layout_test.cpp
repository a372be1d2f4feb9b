// The two layout files and the resource load.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "table/rule/game_room_resource.h"
#include "table/rule/table_layout.h"
#include "temp_folder.h"

namespace {

// The file is opened in binary so that the CR LF and LF endings in the text reach the disk as
// written. The stream is a temporary that dies at the end of its statement, so the data is flushed
// and the file closed before the path goes to a loader.
std::string Write(const TempFolder& dir, const char* name, const std::string& text) {
    const auto path = dir.path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

// Each item a label line and a value line; CR LF as the files have them.
std::string PositionText() {
    // The label lines are all alike, so a point is known by its place in the file and the order of
    // the items below must match the loader's reading order.
    std::string t;
    auto item = [&t](int x, int y) {
        t += "label\r\n" + std::to_string(x) + " " + std::to_string(y) + "\r\n";
    };
    // No test checks this item or the (2, 2) and (3, 3) ones. They hold places, so a loader that
    // skips one item too many or too few gives wrong values for the points after them.
    item(1, 1);
    item(10, 11);  // pot target
    item(20, 21);  // pot
    item(30, 31);  // my bet
    item(2, 2);
    item(3, 3);
    // Seat s gets (100 + s, 200 + s), so the last one, seat 5, reads back as (105, 205).
    for (int s = 0; s < 6; ++s) item(100 + s, 200 + s);
    item(40, 41);  // deck
    // A seat block has one label line for nine points, unlike the single items with a label each.
    // Point p of seat s is (s * 10 + p, p), so seat 3, point 8 is (38, 8).
    for (int s = 0; s < 6; ++s) {
        t += "seat\r\n";
        for (int p = 0; p < 9; ++p)
            t += std::to_string(s * 10 + p) + " " + std::to_string(p) + "\r\n";
    }
    item(50, 51);  // room title
    item(60, 61);  // board card
    return t;
}

TEST(LayoutFiles, PositionFileFillsEveryPoint) {
    TempFolder dir;
    PositionLayout l;
    ASSERT_TRUE(LoadPositionFile(Write(dir, "position_hdm.dat", PositionText()).c_str(), l));
    EXPECT_EQ(l.potTarget.x, 10);
    EXPECT_EQ(l.pot.y, 21);
    EXPECT_EQ(l.myBet.x, 30);
    EXPECT_EQ(l.seat[5].x, 105);
    EXPECT_EQ(l.seat[5].y, 205);
    EXPECT_EQ(l.deck.x, 40);
    EXPECT_EQ(l.seatLayout[3].points[8].x, 38);
    EXPECT_EQ(l.seatLayout[3].points[8].y, 8);
    EXPECT_EQ(l.roomTitle.y, 51);
    EXPECT_EQ(l.boardCard.x, 60);
}

TEST(LayoutFiles, ChipFileReadsColumnsAndMovesSeatChipsUp) {
    // One unchecked item, then a label and seven rows of x, y and column. Row 6 is "6 106 1" and
    // row 0 is "0 100 7", which gives potChip[6] = (6, 106) and chipColumn[0] = 7.
    std::string t = "label\n0 0\nlabel\n";
    for (int k = 0; k < 7; ++k)
        t += std::to_string(k) + " " + std::to_string(100 + k) + " " + std::to_string(7 - k) + "\n";
    // Five blocks of three points fill the 15 points of seatChip, then three blocks fill the 9 of
    // seatChipB. The point number starts again at 0 for the second group, so indices 14 and 8 are
    // the last of each.
    for (int blocks : {5, 3}) {
        for (int b = 0; b < blocks; ++b) {
            t += "block\n";
            for (int pair = 0; pair < 3; ++pair) {
                const int point = b * 3 + pair;
                // Each point takes two lines, six x values and then six y values, one per seat.
                // The file runs by point first, while the arrays are indexed by seat first.
                for (int line = 0; line < 2; ++line) {
                    for (int pos = 0; pos < 6; ++pos)
                        t += std::to_string(line * 1000 + point * 10 + pos + 100) + " ";
                    t += "\n";
                }
            }
        }
    }
    TempFolder dir;
    ChipLayout l;
    ASSERT_TRUE(LoadChipFile(Write(dir, "chip_hdm.dat", t).c_str(), l));
    EXPECT_EQ(l.potChip[6].x, 6);
    EXPECT_EQ(l.potChip[6].y, 106);
    EXPECT_EQ(l.chipColumn[0], 7);
    EXPECT_EQ(l.seatChip[2][14].x, 100 + 140 + 2);
    // The file's y is 1100 here and 1085 is expected. Seats 0 and 1 move up by 15, while the
    // checks on seats 5 and 3 below expect 8. The x values stay as read.
    EXPECT_EQ(l.seatChip[0][0].y, 1000 + 100 - 15);
    EXPECT_EQ(l.seatChip[1][4].y, 1000 + 40 + 1 + 100 - 15);
    EXPECT_EQ(l.seatChip[5][4].y, 1000 + 40 + 5 + 100 - 8);
    EXPECT_EQ(l.seatChipB[3][8].x, 100 + 80 + 3);
    EXPECT_EQ(l.seatChipB[3][8].y, 1000 + 80 + 3 + 100 - 8);
}

// Both structs are declared without an initialiser, so the zeros must come from the types' own
// defaults or from the loader, even when the file can't be opened.
TEST(LayoutFiles, MissingFilesLeaveZeros) {
    TempFolder dir;
    PositionLayout p;
    ChipLayout c;
    EXPECT_FALSE(LoadPositionFile((dir.path() / "none.dat").string().c_str(), p));
    EXPECT_FALSE(LoadChipFile((dir.path() / "none.dat").string().c_str(), c));
    EXPECT_EQ(p.seat[3].x, 0);
    EXPECT_EQ(c.seatChip[0][0].y, 0);
}

struct Load {
    std::string what;
    int texture;
};

// Each load is recorded before its result is returned, so the load that fails is still the last
// entry in the list. The prefix in the text keeps the tga or extended flag, and -1 stands for a
// load with no texture number.
class FakeLoader : public CGameRoomResourceLoader {
public:
    bool LoadTexture(int index, const char* path, bool tga) override {
        loads.push_back({std::string(tga ? "tga " : "bmp ") + path, index});
        return fail != path;
    }
    bool LoadInterfaceFile(const char* path, bool extended) override {
        loads.push_back({std::string(extended ? "tilex " : "til ") + path, -1});
        return fail != path;
    }
    bool LoadCardEffects() override {
        loads.push_back({"effects", -1});
        return fail != "effects";
    }
    void ShowErrorMessage(const char* text) override { messages.push_back(text); }

    std::vector<Load> loads;
    std::vector<std::string> messages;
    std::string fail;
};

TEST(GameRoomResource, LoadsEverythingInOrderWithItsTextureNumbers) {
    FakeLoader f;
    ASSERT_TRUE(LoadGameRoomResource(f));
    // 8 banks of 16 pictures, 4 more, 9 interface files and the card effects.
    ASSERT_EQ(f.loads.size(), 16u * 8 + 4 + 9 + 1);
    // The indices are places in one flat list: a bank takes 0 to 15, an interface file 16, and the
    // next bank 17 to 32. One load added or dropped shifts every index after it.
    EXPECT_EQ(f.loads[0].what, "bmp .\\c_image\\BMPImage\\0000.bmp");
    EXPECT_EQ(f.loads[15].texture, 135);
    EXPECT_EQ(f.loads[16].what, "til ./c_interface/00.til");
    EXPECT_EQ(f.loads[17].what, "bmp .\\c_image\\BMPImage\\0400.bmp");
    // Texture numbers don't follow the load order: the banks that end at 15, 32 and 49 end on
    // textures 135, 139 and 138.
    EXPECT_EQ(f.loads[17 + 15].texture, 139);
    EXPECT_EQ(f.loads[49].what, "bmp .\\c_image\\BMPImage\\0315.bmp");
    EXPECT_EQ(f.loads[49].texture, 138);
    EXPECT_EQ(f.loads[50].what, "effects");
    EXPECT_EQ(f.loads[51].what, "til ./c_interface/03.til");
    EXPECT_EQ(f.loads[52].what, "til ./c_interface/08.til");
    EXPECT_EQ(f.loads[53 + 15].texture, 141);
    EXPECT_EQ(f.loads[70].what, "tga .\\c_image\\TGAImage\\TGA0000.tga");
    EXPECT_EQ(f.loads[70 + 15].texture, 90);
    EXPECT_EQ(f.loads[86].what, "tilex ./c_interface/Tga.til");
    EXPECT_EQ(f.loads[87 + 15].texture, 91);
    const Load& last = f.loads.back();
    EXPECT_EQ(last.what, "tga .\\c_image\\TGAImage\\TGA0403.tga");
    EXPECT_EQ(last.texture, 22);
    EXPECT_TRUE(f.messages.empty());
}

TEST(GameRoomResource, StopsAtTheFirstFailureAndNamesOnlyInterfaceFiles) {
    FakeLoader image;
    image.fail = ".\\c_image\\BMPImage\\0403.bmp";
    EXPECT_FALSE(LoadGameRoomResource(image));
    EXPECT_EQ(image.loads.back().what, "bmp .\\c_image\\BMPImage\\0403.bmp");
    EXPECT_TRUE(image.messages.empty());

    FakeLoader effects;
    effects.fail = "effects";
    EXPECT_FALSE(LoadGameRoomResource(effects));
    EXPECT_EQ(effects.loads.back().what, "effects");
    EXPECT_TRUE(effects.messages.empty());

    FakeLoader til;
    til.fail = "./c_interface/Tga01.til";
    EXPECT_FALSE(LoadGameRoomResource(til));
    EXPECT_EQ(til.loads.back().what, "tilex ./c_interface/Tga01.til");
    // The failed image and card effects above gave no message, so for those the false return is
    // the only sign a caller gets.
    EXPECT_EQ(til.messages, std::vector<std::string>({"###ERROR### interface"}));
}

}  // namespace
