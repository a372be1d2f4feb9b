/*
 * Drives an image button with mouse events and watches three outlets: the notes its parent
 * receives, the tiles it draws and the sounds it plays. A click is reported at the release, and
 * just when the press began inside and the pointer did not leave in between; the sound belongs to
 * the press. Hiding the button or taking away its button flag makes it deaf to the mouse. The
 * fixture's globals record the tiles, and the sound test installs a sound system of its own for
 * its duration.
 */
#include "core/widgets/image_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound/sound_system.h"
#include "sound_fake_output.h"
#include "widget_fakes.h"

namespace {

constexpr int kId = 16001;
// All different, so the id of a drawn tile tells which look was chosen.
constexpr int kNormal = 10, kPressed = 11, kHover = 12, kStatic = 13;

struct Step {
    char kind;  // 'm' move, 'd' press, 'u' release
    int x;
    int y;
};

class ImageButtonTest : public ::testing::Test {
protected:
    // The button covers x 100 to 139 and y 100 to 119. The tile ids go in as normal, pressed,
    // hover, static; the -1 after them is the place of the press sound, here none. It starts
    // hidden and must be shown before it reacts.
    ImageButtonTest()
        : button(&parent, kId, 100, 100, 40, 20, kNormal, kPressed, kHover, kStatic, -1, 1, -1, 0) {
        button.SetVisible(true);
    }
    void Run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            if (s.kind == 'm') button.OnMouseMove(s.x, s.y);
            if (s.kind == 'd') button.OnLButtonDown(s.x, s.y);
            if (s.kind == 'u') button.OnLButtonUp(s.x, s.y);
        }
    }
    // Declared before the button, so that the recorders and the parent it points to exist first
    // and are destroyed after it.
    WidgetGlobals globals;
    NotifyRecorder parent;
    CImageButton button;
};

TEST_F(ImageButtonTest, EventSequences) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int clicks;
        int state;
    };
    const Step in{'m', 110, 110}, out{'m', 10, 10};
    // (139, 119) is the last pixel inside and 140 the first column outside. Leaving cancels a
    // press for good, even if the pointer returns before the release. A release without a click
    // still sets the look from where the pointer is: hover inside, normal outside.
    const Case cases[] = {
        {"press and release", {in, {'d', 110, 110}, {'u', 139, 119}}, 1, CImageButton::kStateHover},
        {"press, leave, return, release",
         {in, {'d', 110, 110}, out, in, {'u', 110, 110}},
         0,
         CImageButton::kStateHover},
        {"press outside, release inside",
         {{'d', 10, 10}, {'u', 110, 110}},
         0,
         CImageButton::kStateHover},
        {"press inside, release outside",
         {{'d', 110, 110}, {'u', 140, 110}},
         0,
         CImageButton::kStateNormal},
        {"pressed stays pressed while moving inside",
         {{'d', 110, 110}, {'m', 120, 115}},
         0,
         CImageButton::kStatePressed},
    };
    for (const Case& c : cases) {
        parent.notes.clear();
        // One button serves all the cases, so its look is put back before each.
        button.SetState(CImageButton::kStateNormal);
        button.OnMouseMove(0, 0);  // clears the pressed-inside flag
        Run(c.steps);
        EXPECT_EQ(static_cast<int>(parent.notes.size()), c.clicks) << c.name;
        EXPECT_EQ(button.GetState(), c.state) << c.name;
        if (c.clicks == 1) {
            EXPECT_EQ(parent.notes[0].code, UI_NOTIFY_CLICKED);
            EXPECT_EQ(parent.notes[0].param, kId);
            EXPECT_EQ(parent.notes[0].sender, &button);
        }
    }
}

TEST_F(ImageButtonTest, StaticAndHiddenButtonsIgnoreTheMouse) {
    button.SetButtonFlag(false);
    Run({{'m', 110, 110}, {'d', 110, 110}, {'u', 110, 110}});
    EXPECT_TRUE(parent.notes.empty());
    EXPECT_EQ(button.GetState(), CImageButton::kStateNormal);
    button.Draw();
    EXPECT_EQ(globals.images.ids(), std::vector<int>{kStatic});

    globals.images.tiles.clear();
    button.SetButtonFlag(true);
    // Puts it into the hover look first. The last step below moves outside, which would bring a
    // visible button back to normal.
    button.OnMouseMove(110, 110);
    button.SetVisible(false);
    Run({{'d', 110, 110}, {'u', 110, 110}, {'m', 10, 10}});
    button.Draw();
    EXPECT_TRUE(parent.notes.empty());
    EXPECT_TRUE(globals.images.tiles.empty());
    // It keeps its look for when it is shown again.
    EXPECT_EQ(button.GetState(), CImageButton::kStateHover);
}

TEST_F(ImageButtonTest, DrawsTheTileOfItsState) {
    const std::pair<int, int> looks[] = {{CImageButton::kStateNormal, kNormal},
                                         {CImageButton::kStateHover, kHover},
                                         {CImageButton::kStatePressed, kPressed}};
    for (const auto& [state, tile] : looks) {
        globals.images.tiles.clear();
        button.SetState(state);
        button.Draw();
        ASSERT_EQ(globals.images.tiles.size(), 1u);
        EXPECT_EQ(globals.images.tiles[0].id, tile);
        EXPECT_EQ(globals.images.tiles[0].x, 100);
        EXPECT_EQ(globals.images.tiles[0].color, 0xFFFFFFFFu);
        EXPECT_FALSE(globals.images.tiles[0].extended);
    }
    // 0x101 has a low byte of 1, which is enough to switch extended drawing on although the whole
    // value is not 1.
    CImageButton sheet(&parent, 1, 0, 0, 10, 10, 5, 6, 7, -1, -1, 1, -1, 0x101);
    sheet.SetVisible(true);
    globals.images.tiles.clear();
    sheet.Draw();
    ASSERT_EQ(globals.images.tiles.size(), 1u);
    EXPECT_TRUE(globals.images.tiles[0].extended);  // the flag's low byte
}

TEST_F(ImageButtonTest, ClickSoundPlaysAtThePress) {
    // The build's data tree has the effects; the output only records what is played.
    auto output = test_support::FakeSoundOutput::make();
    CSoundSystem sound(output->factory(), CORVANTILE_PROGRAM_DIR);
    ASSERT_TRUE(sound.Init());
    // The button finds the sound system through this global, so it is set before the press.
    gSoundSystem = &sound;
    CImageButton loud(&parent, 2, 300, 300, 20, 20, 1, 2, 3, -1, 35, 1, -1, 0);
    loud.SetVisible(true);
    loud.OnLButtonDown(305, 305);
    EXPECT_EQ(output->plays.size(), 1u);
    loud.OnLButtonUp(305, 305);  // the click is told at the release, silently
    loud.OnLButtonDown(10, 10);  // outside: no sound
    EXPECT_EQ(output->plays.size(), 1u);
    // Both buttons report to the same parent, so the loud one's click is dropped before counting.
    parent.notes.clear();
    Run({{'d', 110, 110}, {'u', 110, 110}});  // the fixture's button has no sound
    EXPECT_EQ(output->plays.size(), 1u);
    EXPECT_EQ(parent.notes.size(), 1u);  // and still clicks
    // The sound system is a local of this test, and the global would otherwise point at a
    // destroyed object in the tests after it.
    gSoundSystem = nullptr;
}

}  // namespace
