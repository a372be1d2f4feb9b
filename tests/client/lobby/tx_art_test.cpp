// The tournament pop-ups' pictures in the data tree, by the names the pop-ups load them with:
// every one loads, the backgrounds at their pop-ups' sizes, the overlays and buttons inside
// the places their pop-ups give them.
#include <gtest/gtest.h>

#include <string>

#include "platform/painter.h"

namespace {

// Loads each bitmap from disk through plat::Bitmap::loadFile and compares its width and height
// with the figures listed next to its name. One parameterised test body serves all three groups
// below, so a picture is covered by adding a row rather than a test. The paths are relative and
// begin at the current folder, so the c_image tree has to be reachable from there when the tests
// run.
struct ArtCase {
    std::string file;
    int width;
    int height;
};

class TXArt : public testing::TestWithParam<ArtCase> {};

// The ASSERT ends the row when loading fails, because the size of an invalid bitmap would only add
// noise; the other rows still run as tests of their own. The file name is streamed into every
// check because no name generator is given, so the test names carry only an index.
TEST_P(TXArt, LoadsAtItsSize) {
    const ArtCase& c = GetParam();
    const plat::Bitmap picture = plat::Bitmap::loadFile(c.file);
    ASSERT_TRUE(picture.valid()) << c.file;
    EXPECT_EQ(picture.width(), c.width) << c.file;
    EXPECT_EQ(picture.height(), c.height) << c.file;
}

// Each folder ends in a backslash so that a bare file name can be appended. They are std::string
// objects because adding two string literals with + does not compile.
const std::string kTX = ".\\c_image\\TX_image\\";
const std::string kUI = ".\\c_image\\Ui_image\\";
const std::string kWR = ".\\c_image\\WaitingRoomPopUp\\";

INSTANTIATE_TEST_SUITE_P(Backgrounds, TXArt,
                         testing::Values(ArtCase{kTX + "Elimination_back.bmp", 443, 547},
                                         ArtCase{kTX + "final_back.bmp", 443, 513},
                                         ArtCase{kTX + "Status_Info.bmp", 358, 486},
                                         ArtCase{kTX + "Status_Playing.bmp", 358, 486},
                                         ArtCase{kTX + "Tournament_Wanning.BMP", 358, 551},
                                         ArtCase{kTX + "msg_back.bmp", 353, 356},
                                         ArtCase{kTX + "NotJoinPCRoom.bmp", 358, 293},
                                         ArtCase{kTX + "MatchGamePopUpBack.bmp", 314, 285},
                                         ArtCase{kTX + "startex_back.bmp", 353, 380}));

// These sizes are compared exactly too; no row is measured against its background, so a changed
// background needs its overlay figures looked at by hand.
INSTANTIATE_TEST_SUITE_P(Overlays, TXArt,
                         testing::Values(ArtCase{kTX + "msg_scheduleback.BMP", 311, 105},
                                         ArtCase{kTX + "msg_moneyback.BMP", 313, 30},
                                         ArtCase{kTX + "msg_costback.BMP", 313, 30},
                                         ArtCase{kTX + "msg_scheduletextback.BMP", 305, 90},
                                         ArtCase{kTX + "msg_conditiontextback.BMP", 313, 60},
                                         ArtCase{kTX + "MatchGamePopUpJoin.bmp", 280, 30},
                                         ArtCase{kTX + "MatchGamePopUpCanNotJoin.bmp", 280, 30},
                                         ArtCase{kTX + "startex_moneyback.BMP", 313, 34},
                                         ArtCase{kTX + "startex_textback.BMP", 313, 35},
                                         ArtCase{kTX + "startex_entrance_title_ani_1.BMP", 240, 17},
                                         ArtCase{kTX + "startex_entrance_title_ani_2.BMP", 240, 17},
                                         ArtCase{kTX + "startex_entrance_title_back.BMP", 313,
                                                 36}));

// The three pictures of a button share one size, so changing state does not move its edges. The
// sizes agree with the click areas in the button tests: {108, 305, 178, 339} is 70 by 34, and
// {193, 130, 255, 147} is 62 by 17.
INSTANTIATE_TEST_SUITE_P(Buttons, TXArt,
                         testing::Values(ArtCase{kTX + "btn_blue_close_nor.bmp", 70, 34},
                                         ArtCase{kTX + "btn_blue_close_over.bmp", 70, 34},
                                         ArtCase{kTX + "btn_blue_close_down.bmp", 70, 34},
                                         ArtCase{kTX + "MatchGameCloseBtnNor.bmp", 70, 34},
                                         ArtCase{kTX + "MatchGameCloseBtnOver.bmp", 70, 34},
                                         ArtCase{kTX + "MatchGameCloseBtnDown.bmp", 70, 34},
                                         ArtCase{kTX + "MatchGameJoinBtnNor.bmp", 70, 34},
                                         ArtCase{kTX + "MatchGameJoinBtnOver.bmp", 70, 34},
                                         ArtCase{kTX + "MatchGameJoinBtnDown.bmp", 70, 34},
                                         ArtCase{kWR + "SeeDetailNor.bmp", 62, 17},
                                         ArtCase{kWR + "SeeDetailOver.bmp", 62, 17},
                                         ArtCase{kWR + "SeeDetailDown.bmp", 62, 17},
                                         ArtCase{kUI + "ok_nor.BMP", 64, 28},
                                         ArtCase{kUI + "ok_over.BMP", 64, 28},
                                         ArtCase{kUI + "ok_down.BMP", 64, 28}));

}  // namespace
