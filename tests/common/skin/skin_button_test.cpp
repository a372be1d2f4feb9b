// The skinned push button: its states under the mouse, what it paints, its cursor and Tab.
#include "skin/skin_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/writers/image_writers.h"
#include "dialog_fixture.h"
#include "platform/cursor.h"
#include "temp_folder.h"

namespace {

using dialog_test::Command;
using dialog_test::DialogTest;
using dialog_test::pump;
using dialog_test::TestDialog;
using K = plat::InputEvent::Kind;

constexpr std::uint32_t kNormalRgb = 0x102030;
constexpr std::uint32_t kOverRgb = 0x405060;
constexpr std::uint32_t kDownRgb = 0x708090;
constexpr std::uint32_t kDisabledRgb = 0xA0B0C0;
constexpr std::uint32_t kFaceRgb = 0xF0F0F0;  // where the dialog paints nothing
constexpr int kButtonId = 1005;
const plat::Rect kButtonRect{20, 20, 60, 40};

// A dialog that also notes the characters it is sent.
class CharDialog : public TestDialog {
public:
    std::vector<plat::WParam> chars;
    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override {
        // The character is noted first and then still handed to TestDialog, so its usual handling
        // is kept.
        if (message == plat::WM_CHAR) chars.push_back(wParam);
        return TestDialog::windowProc(message, wParam, lParam);
    }
};

// Puts one CSkinButton on a modeless dialog and drives it mostly with mouse events aimed at the
// dialog. Members are destroyed in reverse order: the button goes before the dialog it stands on,
// and the folder with the picture files goes last.
class SkinButton : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        plat::setSystemCursor(plat::SystemCursor::Arrow);
        ASSERT_TRUE(dialog.createModeless());
        ASSERT_TRUE(button.Create(dialog, kButtonId, kButtonRect));
        pump();
    }
    // A 40 x 20 picture of one colour, as a file.
    std::string Picture(const char* name, std::uint32_t rgb) {
        // The top byte is filled as opaque alpha; Shown() masks it off again, so tests compare
        // plain RGB.
        AssetCanvas canvas(kButtonRect.width(), kButtonRect.height(), 0xFF000000 | rgb);
        const auto path = folder.path() / name;
        EXPECT_TRUE(WriteAssetFile(path, EncodeBmp(canvas)));
        return path.string();
    }
    void Load(bool withDisabled = true) {
        // The strings Picture() returns are temporaries that live until the end of this statement,
        // so their c_str() pointers are valid during the call. A null fourth path stands for a
        // button without a disabled picture.
        button.LoadBitmaps(Picture("nor.bmp", kNormalRgb).c_str(),
                           Picture("over.bmp", kOverRgb).c_str(),
                           Picture("down.bmp", kDownRgb).c_str(),
                           withDisabled ? Picture("dis.bmp", kDisabledRgb).c_str() : nullptr);
        pump();
    }
    // The point is in the dialog's coordinates, not the button's. The pump delivers the event
    // before the caller looks at the state.
    void Mouse(K kind, plat::Point p) {
        dialog_test::mouse(kind, dialog.handle(), p);
        pump();
    }
    // What the dialog's picture shows inside the button.
    std::uint32_t Shown() {
        // The dialog must repaint before its picture is read, or the pixel could show the state
        // before the last event. The pixel read is (25, 25); since each picture file has a single
        // colour, one point is enough to tell them apart.
        dialog.update();
        return dialog.picture().pixel(kButtonRect.left + 5, kButtonRect.top + 5) & 0xFFFFFF;
    }
    TempFolder folder;
    CharDialog dialog;
    CSkinButton button;
};

TEST_F(SkinButton, PaintsNothingUntilItsPicturesAreLoadedThenTheNormalOne) {
    EXPECT_EQ(button.GetState(), CSkinButton::kNone);
    EXPECT_EQ(Shown(), kFaceRgb);
    Load();
    EXPECT_EQ(button.GetState(), CSkinButton::kNormal);
    EXPECT_EQ(Shown(), kNormalRgb);
}

struct Step {
    K kind;
    plat::Point point;
    int state;
    std::uint32_t shown;
};

// clicks counts the BN_CLICKED commands expected over the whole path, not per step. name becomes
// part of the test's name, so it must not contain blanks.
struct Path {
    const char* name;
    std::vector<Step> steps;
    int clicks;
};

class SkinButtonPath : public SkinButton, public testing::WithParamInterface<Path> {};

TEST_P(SkinButtonPath, ShowsEachStateAndClicksOnlyWhenReleasedOverItself) {
    Load();
    for (const Step& step : GetParam().steps) {
        Mouse(step.kind, step.point);
        EXPECT_EQ(button.GetState(), step.state) << "at " << step.point.x << "," << step.point.y;
        EXPECT_EQ(Shown(), step.shown) << "at " << step.point.x << "," << step.point.y;
    }
    // A list of that many equal commands: 0 gives an empty list, 1 a single BN_CLICKED. Comparing
    // whole lists also catches a command that is not a click.
    const std::vector<Command> clicked(static_cast<std::size_t>(GetParam().clicks),
                                       Command{kButtonId, plat::BN_CLICKED});
    EXPECT_EQ(dialog.commands, clicked);
}

constexpr plat::Point kInside{30, 30};
constexpr plat::Point kInsideToo{45, 35};
constexpr plat::Point kOutside{100, 70};

// A press is remembered while the mouse is dragged off: the button looks normal outside, goes down
// again on return, and clicks if released there. Released outside, it sends nothing. After a
// release over the button the state is kNormal, not kOver, though the mouse is still inside; the
// next move brings kOver back, as ClickThenOverAgain shows.
INSTANTIATE_TEST_SUITE_P(
    Paths, SkinButtonPath,
    testing::Values(Path{"PressOutInRelease",
                         {{K::MouseMove, kInside, CSkinButton::kOver, kOverRgb},
                          {K::ButtonDown, kInside, CSkinButton::kDown, kDownRgb},
                          {K::MouseMove, kOutside, CSkinButton::kNormal, kNormalRgb},
                          {K::MouseMove, kInsideToo, CSkinButton::kDown, kDownRgb},
                          {K::ButtonUp, kInsideToo, CSkinButton::kNormal, kNormalRgb}},
                         1},
                    Path{"PressOutRelease",
                         {{K::MouseMove, kInside, CSkinButton::kOver, kOverRgb},
                          {K::ButtonDown, kInside, CSkinButton::kDown, kDownRgb},
                          {K::MouseMove, kOutside, CSkinButton::kNormal, kNormalRgb},
                          {K::ButtonUp, kOutside, CSkinButton::kNormal, kNormalRgb}},
                         0},
                    Path{"OverAndAway",
                         {{K::MouseMove, kInside, CSkinButton::kOver, kOverRgb},
                          {K::MouseMove, kInsideToo, CSkinButton::kOver, kOverRgb},
                          {K::MouseMove, kOutside, CSkinButton::kNormal, kNormalRgb}},
                         0},
                    Path{"ClickThenOverAgain",
                         {{K::MouseMove, kInside, CSkinButton::kOver, kOverRgb},
                          {K::ButtonDown, kInside, CSkinButton::kDown, kDownRgb},
                          {K::ButtonUp, kInside, CSkinButton::kNormal, kNormalRgb},
                          {K::MouseMove, kInsideToo, CSkinButton::kOver, kOverRgb}},
                         1}),
    [](const testing::TestParamInfo<Path>& info) { return info.param.name; });

TEST_F(SkinButton, HoldsTheCaptureWhileTheMouseIsOverItOrItIsPressed) {
    Load();
    Mouse(K::MouseMove, kInside);
    EXPECT_EQ(plat::Window::capture(), &button);
    Mouse(K::MouseMove, kOutside);
    EXPECT_EQ(plat::Window::capture(), nullptr);
    Mouse(K::MouseMove, kInside);
    Mouse(K::ButtonDown, kInside);
    Mouse(K::MouseMove, kOutside);
    // With the button held, the capture has to outlast the move off it; otherwise the release at
    // kOutside would go to another window and the press would not end.
    EXPECT_EQ(plat::Window::capture(), &button);
    Mouse(K::ButtonUp, kOutside);
    EXPECT_EQ(plat::Window::capture(), nullptr);
}

TEST_F(SkinButton, ADisabledButtonShowsItsPictureIgnoresPressesAndKeepsTheHand) {
    Load();
    Mouse(K::MouseMove, kInside);
    // The move before this gave the button the capture; disabling it has to release that, or it
    // would go on taking the mouse.
    button.enable(false);
    EXPECT_EQ(button.GetState(), CSkinButton::kDisabled);
    EXPECT_EQ(plat::Window::capture(), nullptr);
    EXPECT_EQ(Shown(), kDisabledRgb);
    // The desktop gives a disabled window no input; the button's own handling sees it here.
    plat::setSystemCursor(plat::SystemCursor::Arrow);
    // Messages sent straight to the button carry its own coordinates: (10, 10) there is (30, 30)
    // in the dialog, the same place as kInside.
    const plat::LParam inside = plat::makePointLParam({10, 10});
    plat::sendMessage(button.handle(), plat::WM_MOUSEMOVE, 0, inside);
    EXPECT_EQ(plat::shownSystemCursor(), plat::SystemCursor::Hand);
    plat::sendMessage(button.handle(), plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, inside);
    plat::sendMessage(button.handle(), plat::WM_LBUTTONUP, 0, inside);
    // The same press once more as desktop input, so both routes are shown to leave the state, the
    // capture and the commands alone.
    Mouse(K::ButtonDown, kInside);
    Mouse(K::ButtonUp, kInside);
    EXPECT_EQ(button.GetState(), CSkinButton::kDisabled);
    EXPECT_EQ(plat::Window::capture(), nullptr);
    EXPECT_TRUE(dialog.commands.empty());
    button.enable(true);
    // Enabling gives kNormal, not kOver, although the last mouse events were inside the button.
    EXPECT_EQ(button.GetState(), CSkinButton::kNormal);
    EXPECT_EQ(Shown(), kNormalRgb);
}

TEST_F(SkinButton, ADisabledButtonWithoutADisabledPictureShowsItsNormalOne) {
    Load(false);
    button.enable(false);
    EXPECT_EQ(button.GetState(), CSkinButton::kDisabled);
    dialog.update();
    const plat::Surface& picture = dialog.picture();
    // All 800 pixels are checked rather than one sample, so a normal picture painted only in part
    // would fail.
    for (int y = kButtonRect.top; y < kButtonRect.bottom; ++y) {
        for (int x = kButtonRect.left; x < kButtonRect.right; ++x) {
            ASSERT_EQ(picture.pixel(x, y) & 0xFFFFFF, kNormalRgb) << x << "," << y;
        }
    }
    // The right edge is exclusive, so x = 60 is the first column beyond the button and must still
    // show the dialog's face.
    EXPECT_EQ(picture.pixel(kButtonRect.right, kButtonRect.top) & 0xFFFFFF, kFaceRgb);
}

struct CursorCase {
    const char* name;
    bool setsCursor;
    plat::SystemCursor shown;
};

class SkinButtonCursor : public SkinButton, public testing::WithParamInterface<CursorCase> {};

TEST_P(SkinButtonCursor, OnlyTheClientsButtonShowsTheHand) {
    button.SetsCursor(GetParam().setsCursor);
    Load();
    // Wait serves as a marker: while it is still shown, the button has left the cursor alone.
    plat::setSystemCursor(plat::SystemCursor::Wait);
    for (plat::Point p : {kInside, kInsideToo, kOutside}) {
        Mouse(K::MouseMove, p);
        // The expected cursor is the same at kOutside: the hand, once set, is not taken back when
        // the mouse leaves.
        EXPECT_EQ(plat::shownSystemCursor(), GetParam().shown);
    }
    Mouse(K::MouseMove, kInside);
    Mouse(K::ButtonDown, kInside);
    Mouse(K::ButtonUp, kInside);
    EXPECT_EQ(dialog.commands, (std::vector<Command>{{kButtonId, plat::BN_CLICKED}}));
}

INSTANTIATE_TEST_SUITE_P(Variants, SkinButtonCursor,
                         testing::Values(CursorCase{"Client", true, plat::SystemCursor::Hand},
                                         CursorCase{"Installer", false, plat::SystemCursor::Wait}),
                         [](const testing::TestParamInfo<CursorCase>& info) {
                             return info.param.name;
                         });

TEST_F(SkinButton, TabGoesOnToTheDialogOtherCharactersDoNot) {
    Load();
    plat::sendMessage(button.handle(), plat::WM_CHAR, 'a');
    plat::sendMessage(button.handle(), plat::WM_CHAR, '\t');
    EXPECT_EQ(dialog.chars, (std::vector<plat::WParam>{'\t'}));
}

TEST_F(SkinButton, TheInstallersPicturesComeFromTheProgramAndPaintAtTheNormalSize) {
    const std::vector<std::uint32_t> normal(10 * 8, kNormalRgb);
    const std::vector<std::uint32_t> over(40 * 20, kOverRgb);  // larger: cut to the normal size
    // The normal picture is 10 x 8, smaller than the 40 x 20 button, and sets the painted size.
    // The third picture is not shown here, since nothing is pressed, so the normal pixels serve
    // again.
    button.LoadBitmapResources(plat::Bitmap::fromPixels(10, 8, normal),
                               plat::Bitmap::fromPixels(40, 20, over),
                               plat::Bitmap::fromPixels(10, 8, normal));
    pump();
    EXPECT_EQ(button.GetState(), CSkinButton::kNormal);
    Mouse(K::MouseMove, kInside);
    dialog.update();
    const plat::Surface& picture = dialog.picture();
    // Offset (9, 7) is the last pixel of a 10 x 8 picture; one step right or down must be the
    // dialog's face, which proves the larger hover picture was cut.
    EXPECT_EQ(picture.pixel(kButtonRect.left + 9, kButtonRect.top + 7) & 0xFFFFFF, kOverRgb);
    EXPECT_EQ(picture.pixel(kButtonRect.left + 10, kButtonRect.top + 7) & 0xFFFFFF, kFaceRgb);
    EXPECT_EQ(picture.pixel(kButtonRect.left + 9, kButtonRect.top + 8) & 0xFFFFFF, kFaceRgb);
}

}  // namespace
