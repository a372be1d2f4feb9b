// The sound options: presses, markers, and the choices read from and written to the settings.
#include "table/panels/sound_option_popup.h"

#include <gtest/gtest.h>

#include <optional>

#include "panel_fakes.h"

namespace {

// The panel stands at (735, 34); its OK button at (820, 291)-(934, 316).
constexpr int kLeft = 735;
constexpr int kTop = 34;

class SoundOptions : public ::testing::Test, protected PanelFixture {
protected:
    // Declared before the panel, because the panel takes its address as parent and must be
    // destroyed first.
    NotifyRecorder screen;
    CSoundOptionPopUp panel = Make<CSoundOptionPopUp>(&screen, 16035, 3);

    // Takes offsets from the panel's corner and sends only the button going down, which is enough
    // to change a choice; the OK button gets a full click instead.
    void Press(int px, int py) { panel.ForwardLButtonDown(kLeft + px, kTop + py); }
    void Ok() { Click(panel, 830, 300); }
    // An empty result means the value was never written, which differs from a stored 0.
    std::optional<std::uint32_t> Stored(const char* name) { return settings.findDword(name); }
    // Clears the recorded tiles first, so the ids returned belong to this one draw. The tiles stay
    // recorded afterwards for position checks.
    std::vector<int> Markers() {
        images.tiles.clear();
        panel.OnDraw(0, 0);
        return images.ids();
    }
};

TEST_F(SoundOptions, IsAChildOfTheScreenAndStartsHiddenWithAllChoicesOff) {
    EXPECT_EQ(panel.GetParent(), &screen);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_EQ(panel.GetVoice(), 0);
    EXPECT_EQ(panel.GetEffects(), 0);
    EXPECT_EQ(panel.GetMusic(), 0);
}

TEST_F(SoundOptions, OpenShowsItAndMakesItTheFocusedChild) {
    panel.Open();
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_EQ(host.focused, &panel);
}

// The cases probe the edges of the rectangles. For example, x = 256 still turns the voice off,
// while x = 257 misses and leaves it at 1. A miss leaves all three values at 1.
TEST_F(SoundOptions, EachRectangleSetsItsValue) {
    struct Case {
        int px, py;
        int voice, effects, music;
    };
    // From voice 1, effects 1 and music 1.
    const Case cases[] = {
        {20, 82, 1, 1, 1},   {96, 102, 1, 1, 1},  {100, 82, 2, 1, 1},  {180, 90, 0, 1, 1},
        {256, 102, 0, 1, 1}, {257, 90, 1, 1, 1},  {142, 150, 1, 0, 1}, {137, 170, 1, 1, 1},
        {142, 217, 1, 1, 0}, {138, 230, 1, 1, 1}, {140, 230, 1, 1, 1}, {98, 90, 1, 1, 1},
        {20, 103, 1, 1, 1},  {19, 82, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        // Storing 1 three times and opening again resets the panel before each press, since Open
        // reads the settings; without it a case would start from the result of the one before.
        settings.setDword("SoundBackground", 1);
        settings.setDword("SoundEffect", 1);
        settings.setDword("SoundMusic", 1);
        panel.Open();
        Press(c.px, c.py);
        EXPECT_EQ(panel.GetVoice(), c.voice);
        EXPECT_EQ(panel.GetEffects(), c.effects);
        EXPECT_EQ(panel.GetMusic(), c.music);
    }
}

TEST_F(SoundOptions, AHiddenPanelIgnoresPresses) {
    // The press is tried by both routes, forwarded and delivered directly, because each must check
    // visibility. The second point would turn the effects on if the panel were open.
    Press(20, 82);
    panel.OnLButtonDown(kLeft + 20, kTop + 150);  // the screen's own delivery to its child
    EXPECT_EQ(panel.GetVoice(), 0);
    EXPECT_EQ(panel.GetEffects(), 0);
}

TEST_F(SoundOptions, MarkersShowTheChosenValues) {
    struct Case {
        const char* name;
        std::uint32_t voice, effects, music;
        std::vector<int> markers;
    };
    // Markers are drawn in the order voice, effects, music. Voices 0, 1 and 2 give tiles 680, 678
    // and 679; effects give 681 when on and 682 when off; music gives 1467 or 1468.
    const Case cases[] = {
        {"all off", 0, 0, 0, {680, 682, 1468}},
        {"voice set one", 1, 1, 1, {678, 681, 1467}},
        {"voice set two", 2, 0, 1, {679, 682, 1467}},
        {"a stored voice of 3 draws no voice marker", 3, 1, 0, {681, 1468}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setDword("SoundBackground", c.voice);
        settings.setDword("SoundEffect", c.effects);
        settings.setDword("SoundMusic", c.music);
        panel.Open();
        EXPECT_EQ(Markers(), c.markers);
    }
    // These tiles are left from the last case. Its voice of 3 draws nothing, so the first tile is
    // the effects marker 681, at the same offset (20, 150) where a press turns the effects on.
    EXPECT_EQ(images.tiles[0].x, kLeft + 20);
    EXPECT_EQ(images.tiles[0].y, kTop + 150);
}

TEST_F(SoundOptions, ReadingTakesOnlyWhatTheRulesAllow) {
    settings.setDword("SoundBackground", 2);
    settings.setDword("SoundEffect", 1);
    settings.setDword("SoundMusic", 1);
    panel.Open();
    struct Case {
        const char* name;
        const char* value;
        std::uint32_t stored;
        int voice, effects, music;
    };
    // The cases build on each other, as neither the settings nor the panel is reset between them.
    // The effects value 0 taken in the third case is therefore still expected in the last two, and
    // 0x101 gives voice 1 from the first case on.
    const Case cases[] = {
        {"the voice is the low byte", "SoundBackground", 0x101, 1, 1, 1},
        {"an effects value of 5 keeps the choice", "SoundEffect", 5, 1, 1, 1},
        {"an effects value of 0 is taken", "SoundEffect", 0, 1, 0, 1},
        {"music other than 1 is off", "SoundMusic", 7, 1, 0, 0},
        {"music 1 is on", "SoundMusic", 1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setDword(c.value, c.stored);
        panel.Open();
        EXPECT_EQ(panel.GetVoice(), c.voice);
        EXPECT_EQ(panel.GetEffects(), c.effects);
        EXPECT_EQ(panel.GetMusic(), c.music);
    }
}

TEST_F(SoundOptions, MissingValuesKeepThePreviousChoices) {
    settings.setDword("SoundBackground", 2);
    settings.setDword("SoundEffect", 1);
    settings.setDword("SoundMusic", 1);
    panel.Open();
    // The values are removed, not set to 0: a missing value keeps what the panel holds, whereas a
    // stored 0 would turn the choice off.
    settings.remove("SoundBackground");
    settings.remove("SoundEffect");
    settings.remove("SoundMusic");
    panel.Open();
    EXPECT_EQ(panel.GetVoice(), 2);
    EXPECT_EQ(panel.GetEffects(), 1);
    EXPECT_EQ(panel.GetMusic(), 1);
}

TEST_F(SoundOptions, OkWritesAppliesAndCloses) {
    panel.Open();
    Press(20, 150);  // effects on
    Press(100, 82);  // voice set two
    Press(20, 217);  // music on
    // Open already made a host call of its own, so the record is emptied to leave only what the
    // presses and OK cause.
    host.calls.clear();
    Ok();
    EXPECT_EQ(Stored("SoundEffect"), 1u);
    EXPECT_EQ(Stored("SoundBackground"), 2u);
    EXPECT_EQ(Stored("SoundMusic"), 1u);
    // The order is part of the check: the three choices are applied first, then the table music is
    // restarted, and only then are the modal state and the child focus released.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"voices 2", "effects on", "music wanted",
                                                    "table music on", "modal off", "focus none"}));
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(SoundOptions, MusicOffStopsTheTableMusic) {
    settings.setDword("SoundMusic", 1);
    panel.Open();
    Press(142, 217);
    host.calls.clear();
    // Called directly, without the OK button, so the calls end at the table music: releasing the
    // focus belongs to closing. The voice was never stored and stays 0.
    panel.SaveAndApply();
    EXPECT_EQ(Stored("SoundMusic"), 0u);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"voices 0", "effects off", "music unwanted",
                                                    "table music off"}));
}

TEST_F(SoundOptions, AStoredVoiceOutsideTheChoicesIsSavedBackUnchanged) {
    settings.setDword("SoundBackground", 0xFF);  // the byte -1, sign-extended when saved
    panel.Open();
    panel.SaveAndApply();
    // The low byte 0xFF is held as the signed value -1, and widening it to 32 bits gives
    // 0xFFFFFFFF, or 4294967295 in the host call.
    EXPECT_EQ(Stored("SoundBackground"), 0xFFFFFFFFu);
    // Entry 0 is the focus call made by Open, which is not cleared here.
    EXPECT_EQ(host.calls[1], "voices 4294967295");
}

TEST_F(SoundOptions, ReopeningDropsChoicesNotSaved) {
    settings.setDword("SoundEffect", 1);
    panel.Open();
    // Turns the effects off in the panel only; the stored 1 is untouched until a save, so the next
    // Open brings it back.
    Press(142, 150);
    EXPECT_EQ(panel.GetEffects(), 0);
    panel.Open();
    EXPECT_EQ(panel.GetEffects(), 1);
}

TEST_F(SoundOptions, AFailedStoreStillApplies) {
    plat::Settings unwritable{folder.path()};  // a folder, not a file
    // Replaces the fixture's settings for the panel's reads and writes. Nothing can be read
    // either, so the effects start at 0 and the press makes the difference.
    CRegKeyHolder::SetClientKey(&unwritable);
    panel.Open();
    Press(20, 150);
    host.calls.clear();
    panel.SaveAndApply();
    EXPECT_EQ(host.calls[1], "effects on");
}

TEST_F(SoundOptions, AHiddenPanelsOkButtonTakesNoClick) {
    Ok();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(Stored("SoundEffect").has_value());
}

}  // namespace
