// The skinned pop-ups' art of the data tree: each background holds every rectangle its dialog
// places on it, and each button picture has its button's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/display/image_file.h"
#include "platform/paths.h"

namespace {

// Turns a backslashed path, relative to the program directory, into a decoded picture. A file that
// cannot be read gives nullopt, and otherwise the decoder's own result is passed on, so callers
// test the optional before they use the size.
std::optional<CBitmapImage> LoadArt(const char* systemPath) {
    const std::string path = plat::resolvePath(systemPath, CORVANTILE_PROGRAM_DIR).string();
    auto file = ReadWholeFile(path.c_str());
    if (!file) return std::nullopt;
    return DecodeBmp(*file);
}

TEST(DialogArtTest, BackgroundsHoldTheirControls) {
    // Right and bottom are the furthest edges the dialog's controls reach, measured from the
    // background's corner. The 1, 1 of the loading picture asks for no more than a picture that is
    // not empty.
    const struct {
        const char* file;
        int right;
        int bottom;
    } backgrounds[] = {
        {".\\c_image\\Login_PopUp\\logIn.bmp", 390, 226},
        {".\\c_image\\Ui_image\\UI_MessageBox_Back.bmp", 342, 164},
        {".\\c_image\\Ui_image\\UI_SmallMessage_Back.bmp", 342, 104},
        {".\\c_image\\Ui_image\\UI_Option_Back.bmp", 342, 270},
        {".\\c_image\\Loading\\loading.bmp", 1, 1},
        {".\\c_image\\WaitingRoomPopUp\\ExitBack.bmp", 314, 285},
        {".\\c_image\\WaitingRoomPopUp\\Refill_Back.bmp", 314, 285},
        {".\\c_image\\WaitingRoomPopUp\\CloseClientBack.bmp", 314, 285},
        {".\\c_image\\WaitingRoomPopUp\\MatchGameExitBack.bmp", 314, 285},
    };
    for (const auto& b : backgrounds) {
        const auto art = LoadArt(b.file);
        // Stops the test here, since the next lines dereference the picture; the backgrounds after
        // a missing one are then not looked at.
        ASSERT_TRUE(art.has_value()) << b.file;
        // A background may be larger than its controls need, hence "at least" and not "equal".
        EXPECT_GE(art->width, b.right) << b.file;
        EXPECT_GE(art->height, b.bottom) << b.file;
    }
}

TEST(DialogArtTest, ButtonsHaveTheirButtonsSizeInEveryState) {
    // A file name is stem, state and ".bmp". The state suffixes are listed per button because the
    // sets differ in wording and case, such as "_on" against "_over" and "_nor" against "_Nor".
    const struct {
        const char* stem;
        const char* states[3];
        int width;
        int height;
    } buttons[] = {
        {".\\c_image\\Login_PopUp\\btn_logIn", {"_default", "_on", "_click"}, 75, 52},
        {".\\c_image\\Login_PopUp\\btn_homePage", {"_default", "_on", "_click"}, 115, 29},
        {".\\c_image\\Login_PopUp\\btn_holdemGuide", {"_default", "_on", "_click"}, 115, 29},
        {".\\c_image\\Login_PopUp\\btn_signUp", {"_default", "_on", "_click"}, 115, 29},
        {".\\c_image\\Login_PopUp\\btn_close", {"_default", "_on", "_click"}, 21, 21},
        // The dialog names this folder "Login_Popup": found all the same.
        {".\\c_image\\Login_Popup\\btn_forgot", {"_default", "_on", "_click"}, 170, 20},
        {".\\c_image\\Ui_image\\ok", {"_nor", "_over", "_down"}, 64, 28},
        {".\\c_image\\Ui_image\\btn_s_cancel", {"_nor", "_over", "_down"}, 59, 20},
        {".\\c_image\\Ui_image\\btn_sysclose", {"_nor", "_over", "_down"}, 20, 20},
        {".\\c_image\\TX_image\\sc_upbtn", {"_nor", "_on", "_down"}, 22, 25},
        // The exit pop-up's buttons; the folder is named "UI_IMAGE" there.
        {".\\c_image\\UI_IMAGE\\Purple_Confirm", {"_Nor", "_Over", "_Down"}, 70, 34},
        {".\\c_image\\UI_IMAGE\\Yellow_Confirm", {"_Nor", "_Over", "_Down"}, 70, 34},
        {".\\c_image\\UI_IMAGE\\Purple_Close", {"_Nor", "_Over", "_Down"}, 69, 33},
        {".\\c_image\\UI_IMAGE\\Yellow_Cancel", {"_Nor", "_Over", "_Down"}, 69, 33},
        {".\\c_image\\WaitingRoomPopUp\\Purple_Confirm", {"_Nor", "_Over", "_Down"}, 69, 33},
    };
    for (const auto& b : buttons) {
        // Fifteen stems with three states each make 45 pictures.
        for (const char* state : b.states) {
            const std::string file = std::string(b.stem) + state + ".bmp";
            const auto art = LoadArt(file.c_str());
            ASSERT_TRUE(art.has_value()) << file;
            // Sizes must match exactly. Purple_Confirm shows why the folder counts: 70 by 34 under
            // UI_IMAGE, but 69 by 33 under WaitingRoomPopUp.
            EXPECT_EQ(art->width, b.width) << file;
            EXPECT_EQ(art->height, b.height) << file;
        }
    }
}

}  // namespace
