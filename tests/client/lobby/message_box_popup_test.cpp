// The message box and the options: the text it keeps and draws, each mode's picture, and what
// the options read, write and apply.
#include "lobby/popups/message_box_popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/client_app.h"
#include "core/app/client_core.h"
#include "core/app/main_wnd.h"
#include "core/app/reg_key_holder.h"
#include "core/display/text_layer.h"
#include "core/net/client_socket.h"
#include "core/sound/sound_system.h"
#include "dialog_fixture.h"
#include "fake_display_service.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/socket.h"
#include "screen_fakes.h"
#include "sound_fake_output.h"
#include "temp_folder.h"

namespace {

using dialog_test::Steps;
using K = plat::InputEvent::Kind;
using Log = std::vector<std::string>;

// The radio buttons run from 1077 to 1084 in pairs: 1077/1078 for the window mode, 1079/1080 for
// effects, 1081/1082 for music and 1083/1084 for whispers.
constexpr int kWindowRadio = 1077;
constexpr int kFullScreenRadio = 1078;
constexpr int kWhispersOffRadio = 1084;
// Where the text may appear in a message box of mode 0 and of mode 1.
const plat::Rect kMessageTextRect{10, 69, 300, 117};
const plat::Rect kSmallTextRect{10, 25, 306, 65};
// The order in which OK writes the values. It differs from the order of the radio pairs, where
// whispers come last.
const char* const kOptionNames[] = {"GraphicMode", "RecvWhisper", "SoundEffect", "SoundMusic"};

// A text, the length given along with it, and what the pop-up must have kept.
struct TextCase {
    const char* name;
    std::string text;
    int length;
    std::string kept;
};

class SetText : public testing::TestWithParam<TextCase> {};

// Two limits apply, the given length and the pop-up's buffer, and neither may leave half of a
// double-byte character behind.
TEST_P(SetText, KeepsWhatFitsTheLengthAndTheBufferOnCharacterBoundaries) {
    CMessageBoxPopUp popUp;
    popUp.SetText(GetParam().text.c_str(), GetParam().length);
    EXPECT_EQ(std::string(popUp.GetText()), GetParam().kept);
}

const std::string kHangul = "\xB0\xA1";  // one double-byte character

// The buffer keeps 255 bytes. After 254 letters a double-byte character would end at 256 and is
// dropped; after 253 it ends at 255 and stays. A length of 4 cuts "abc" plus such a character in
// its middle, so "abc" is left. A length of -1 gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Texts, SetText,
    testing::Values(TextCase{"Long", std::string(300, 'a'), 300, std::string(255, 'a')},
                    TextCase{"CharacterAcrossTheEnd", std::string(254, 'a') + kHangul + "bcd", 300,
                             std::string(254, 'a')},
                    TextCase{"CharacterBeforeTheEnd", std::string(253, 'a') + kHangul + "bcd", 300,
                             std::string(253, 'a') + kHangul},
                    TextCase{"LengthBounds", "hello", 2, "he"},
                    TextCase{"LengthCutsACharacter", "abc" + kHangul, 4, "abc"},
                    TextCase{"ShorterThanTheLength", "hi", 100, "hi"},
                    TextCase{"NoLength", "hi", -1, ""}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// The pop-up with its option writes and display switches noted in one log.
class RecordingPopUp : public CMessageBoxPopUp {
public:
    explicit RecordingPopUp(Log& log) : m_log(log) {}

protected:
    // Notes the write and then passes it on, so the value still reaches the settings and can be
    // checked there too.
    bool WriteOption(CRegKeyHolder& key, std::string_view name, std::uint32_t value) override {
        m_log.push_back(std::string(name) + "=" + std::to_string(value));
        return CMessageBoxPopUp::WriteOption(key, name, value);
    }

private:
    Log& m_log;
};

// Shares its log with the pop-up and the lobby, so the order between option writes, display
// switches and music can be compared as one list.
class LoggingDisplay : public FakeDisplayService {
public:
    explicit LoggingDisplay(Log& log) : m_log(log) {}
    bool setFullScreen(plat::Window& window, bool on) override {
        // The search by dialog id tells whether the switch came while the options were still open,
        // which the full-screen cases depend on.
        const auto* open = plat::Dialog::findOpen(CMessageBoxPopUp::IDD_MESSAGEBOX_POPUP);
        m_log.push_back(std::string(on ? "full screen" : "window") +
                        (open != nullptr ? " while open" : " after closing"));
        return FakeDisplayService::setFullScreen(window, on);
    }

private:
    Log& m_log;
};

// Notes the music wish in the shared log and counts the frames drawn in the waiting room.
struct MusicLobby : RecordingLobby {
    explicit MusicLobby(Log& log) : log(log) {}
    void SetMusicWanted(bool wanted) override {
        log.push_back(std::string("music wanted ") + (wanted ? "on" : "off"));
    }
    void DrawWaitingRoom() override { ++frames; }
    Log& log;
    int frames = 0;
};

// A client core with a hidden main window and a lobby, the options' settings in a file of the
// test, the sound on a fake output and the display on a fake desktop.
class MessageBoxPopUp : public testing::Test {
protected:
    // Builds a small client in steps that rest on one another: the settings come before the parts
    // that may read them, and the main window is created before the core and the app are given it.
    void SetUp() override {
        // The queue and the input state outlive a test, so leftovers could otherwise click or
        // close something here.
        plat::resetMessageQueue();
        plat::resetInputState();
        // From here on, options are read from and written to this test's own file in the temporary
        // folder.
        CRegKeyHolder::SetClientKey(&settings);
        ASSERT_TRUE(mainWnd.CreateMainWindow());
        core.SetMainWnd(&mainWnd);
        gClientCore = &core;
        ASSERT_TRUE(core.InitStep1());
        core.SetLobby(&lobby);
        gScreenState = 3;
        gClientApp.SetDisplayService(display);
        gClientApp.SetMainWnd(&mainWnd);
        ASSERT_TRUE(sound.Init());
        gSoundSystem = &sound;
        // Catches the plain message boxes, which are used while no pop-ups are linked. The handler
        // holds "this", so TearDown has to remove it.
        plat::setMessageBoxHandler(
            [this](std::string_view text) { plainBoxes.emplace_back(text); });
    }
    // The globals point to members of the fixture and must be cleared before those are destroyed,
    // or the next test would start with dangling pointers.
    void TearDown() override {
        // A test may have left the app in full screen. This goes first, while the main window is
        // still linked.
        gClientApp.SetGraphicMode(0);
        gClientApp.RemoveKeyHook();
        gClientApp.SetMainWnd(nullptr);
        core.SetLobby(nullptr);
        core.SetPopUps(nullptr);
        gScreenState = 0;
        gClientCore = nullptr;
        gSoundSystem = nullptr;
        CRegKeyHolder::SetClientKey(nullptr);
        plat::setMessageBoxHandler(nullptr);
        plat::resetInputState();
        plat::resetMessageQueue();
    }

    // Runs the pop-up; `inside` runs in its loop once it is shown and must end it (directly
    // or with clicks).
    int Run(CMessageBoxPopUp& popUp, std::function<void()> inside) {
        // Queued before doModal, which does not return until the pop-up has ended; the step then
        // runs in the pop-up's own loop.
        steps.run(std::move(inside));
        return popUp.doModal();
    }
    // A click at a point of the pop-up, then `next` once the click is handled.
    void Click(CMessageBoxPopUp& popUp, plat::Point p, std::function<void()> next = {}) {
        // Goes through the input queue like a real click, with a move first so that the pointer is
        // over the control when the button goes down. Nothing has been handled yet when this
        // function returns, hence "next".
        dialog_test::mouse(K::MouseMove, popUp.handle(), p);
        dialog_test::mouse(K::ButtonDown, popUp.handle(), p);
        dialog_test::mouse(K::ButtonUp, popUp.handle(), p);
        if (next) steps.run(std::move(next));
    }
    void ClickControl(CMessageBoxPopUp& popUp, int id, std::function<void()> next = {}) {
        // Aims three pixels inside the control's upper left corner, clear of its edge.
        const plat::Rect r = popUp.control(id)->rect();
        Click(popUp, plat::Point{r.left + 3, r.top + 3}, std::move(next));
    }
    bool Checked(CMessageBoxPopUp& popUp, int id) {
        return static_cast<plat::RadioButton*>(popUp.control(id))->checked();
    }
    // Goes through all eight buttons, so a pair with both or neither button checked shows up in
    // the result as well.
    std::vector<int> CheckedRadios(CMessageBoxPopUp& popUp) {
        std::vector<int> on;
        for (int id = 1077; id <= 1084; ++id) {
            if (Checked(popUp, id)) on.push_back(id);
        }
        return on;
    }
    void StoreAll(std::uint32_t value) {
        for (const char* name : kOptionNames) settings.setDword(name, value);
    }
    // The fallback 99 is a value no test stores, so a missing entry cannot pass for a written 0, 1
    // or 7.
    std::uint32_t Stored(const char* name) { return settings.getDword(name, 99); }

    // Declared before the lobby and the display, which keep a reference to it. Members are
    // destroyed in reverse order, so the log outlives both.
    Log log;
    // Declared before the settings, whose file lies in this folder.
    TempFolder folder;
    plat::Settings settings{folder.path() / "settings.ini"};
    CMainWnd mainWnd;
    CClientCore core;
    MusicLobby lobby{log};
    LoggingDisplay display{log};
    // Declared before the sound system, which is built with this output's factory.
    std::shared_ptr<test_support::FakeSoundOutput> output = test_support::FakeSoundOutput::make();
    CSoundSystem sound{output->factory()};
    Steps steps;
    std::vector<std::string> plainBoxes;
};

// The picture of a message box with a text, and the one without.
struct TextPictures {
    plat::Surface with;
    plat::Surface without;
};

// A mode with its background file and the colour and rectangle of its text. A case without a
// colour expects that the mode draws no text.
struct ModeCase {
    const char* name;
    int mode;
    const char* background;
    std::optional<std::uint32_t> textRgb;
    plat::Rect textRect;
};

class MessageBoxMode : public MessageBoxPopUp, public testing::WithParamInterface<ModeCase> {
protected:
    // Every pixel the text changed, as (x, y, rgb).
    struct Ink {
        int x, y;
        std::uint32_t rgb;
    };
    // Shows the same mode twice, with the text and with an empty one, and returns the pixels in
    // which the two pictures differ. Background and frame cancel out, so what remains comes from
    // the text.
    std::vector<Ink> TextInk(int mode, const std::string& text) {
        plat::Surface pictures[2];
        for (int i = 0; i < 2; ++i) {
            CMessageBoxPopUp popUp;
            popUp.SetMode(mode);
            const std::string shown = i == 0 ? text : "";
            popUp.SetText(shown.c_str(), static_cast<int>(shown.size()));
            // The picture is copied inside the loop, since the pop-up is gone at the end of the
            // round. "i" is captured by value to pick the right slot.
            Run(popUp, [&popUp, &pictures, i] {
                pictures[i] = popUp.picture();
                popUp.endDialog(plat::IDOK);
            });
        }
        std::vector<Ink> ink;
        for (int y = 0; y < pictures[0].height(); ++y) {
            for (int x = 0; x < pictures[0].width(); ++x) {
                // Masks off the top byte, which is no part of the colour and must not count as a
                // difference.
                const std::uint32_t rgb = pictures[0].pixel(x, y) & 0xFFFFFF;
                if (rgb != (pictures[1].pixel(x, y) & 0xFFFFFF)) ink.push_back({x, y, rgb});
            }
        }
        return ink;
    }
};

// First compares the picture's size and one pixel with the background file, then checks colour and
// place of each pixel the text changed.
TEST_P(MessageBoxMode, TakesItsBackgroundsSizeAndDrawsItsTextInItsColourInsideItsRectangle) {
    const ModeCase& c = GetParam();
    const plat::Bitmap background = plat::Bitmap::loadFile(c.background);
    ASSERT_TRUE(background.valid());
    CMessageBoxPopUp popUp;
    popUp.SetMode(c.mode);
    Run(popUp, [&] {
        const plat::Surface& picture = popUp.picture();
        EXPECT_EQ(picture.width(), background.width());
        EXPECT_EQ(picture.height(), background.height());
        // At x = 2 the pixel lies left of both text rectangles, which begin at x = 10, so it shows
        // pure background whatever the text is.
        EXPECT_EQ(picture.pixel(2, background.height() / 2) & 0xFFFFFF,
                  background.surface().pixel(2, background.height() / 2) & 0xFFFFFF);
        popUp.endDialog(plat::IDOK);
    });
    const std::vector<Ink> ink = TextInk(c.mode, "Hello 123");
    // The options take a text but must not draw it, so there is nothing further to compare.
    if (!c.textRgb) {
        EXPECT_TRUE(ink.empty());
        return;
    }
    ASSERT_FALSE(ink.empty());
    for (const Ink& i : ink) {
        // Asks for the exact colour, so the text must be drawn without blended edges.
        ASSERT_EQ(i.rgb, *c.textRgb) << i.x << "," << i.y;
        ASSERT_TRUE(c.textRect.contains({i.x, i.y})) << i.x << "," << i.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MessageBoxMode,
    testing::Values(
        ModeCase{"Message", 0, ".\\c_image\\Ui_image\\UI_MessageBox_Back.bmp", 0x000000u,
                 kMessageTextRect},
        ModeCase{"SmallMessage", 1, ".\\c_image\\Ui_image\\UI_SmallMessage_Back.bmp", 0xFFFFFFu,
                 kSmallTextRect},
        ModeCase{"Options", 3, ".\\c_image\\Ui_image\\UI_Option_Back.bmp", std::nullopt, {}}),
    [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

// Finds the smallest box around the text's pixels and checks that it fills the second line and no
// other.
TEST_F(MessageBoxMode, ALeadingLineBreakStartsOnLineTwoAndALongLineIsCutNotWrapped) {
    const int lineHeight = GetTextFont(13, false)->lineHeight();
    // 120 wide letters do not fit into the 290 pixels of the rectangle. If the line were wrapped,
    // its rest would appear on a third line.
    const std::vector<Ink> ink = TextInk(0, "\n" + std::string(120, 'W'));
    ASSERT_FALSE(ink.empty());
    // Start values outside the picture, so the first pixel replaces all four.
    int top = 10000, bottom = -1, left = 10000, right = -1;
    for (const Ink& i : ink) {
        ASSERT_TRUE(kMessageTextRect.contains({i.x, i.y})) << i.x << "," << i.y;
        top = std::min(top, i.y);
        bottom = std::max(bottom, i.y);
        left = std::min(left, i.x);
        right = std::max(right, i.x);
    }
    // The first line must stay empty because of the line break. With a line height of 16, for
    // example, the text would have to lie in the rows 85 to 100.
    EXPECT_GE(top, kMessageTextRect.top + lineHeight);
    EXPECT_LT(bottom, kMessageTextRect.top + 2 * lineHeight);  // no third line
    // The text must reach from x = 14 or less to x = 296 or more, so the long line is cut at the
    // right edge and not dropped or shortened early.
    EXPECT_LE(left, kMessageTextRect.left + 4);
    EXPECT_GE(right, kMessageTextRect.right - 4);
}

TEST_F(MessageBoxPopUp, PaintingRunsAClientFrame) {
    CMessageBoxPopUp popUp;
    const int framesBefore = lobby.frames;
    Run(popUp, [&] {
        // The step runs once the pop-up is shown, and by then its painting must have drawn the
        // lobby at least once.
        EXPECT_GT(lobby.frames, framesBefore);
        popUp.endDialog(plat::IDOK);
    });
}

// Whether a socket notification for the main window is waiting; the queue is emptied.
bool SocketAnnounced(plat::WindowHandle mainWindow) {
    bool announced = false;
    plat::Message m;
    while (plat::peekMessage(m, true)) {
        // Goes on after a hit instead of returning, so no second notice stays behind to mislead a
        // later call.
        announced = announced || (m.message == WM_CLIENT_SOCKET && m.window == mainWindow);
    }
    return announced;
}

// The first notice is taken inside the loop without reading the data. Since nothing more is sent,
// the notice found after closing must have been posted by the closing itself.
TEST_F(MessageBoxPopUp, ClosingAnnouncesPacketsThatWaitedDuringTheLoop) {
    plat::Socket clientEnd, server;
    // A connected pair of sockets plays client and server, with no port needed.
    ASSERT_TRUE(plat::Socket::createPair(clientEnd, server));
    core.GetSocket().Attach(std::move(clientEnd), mainWnd.handle());
    CMessageBoxPopUp popUp;
    Run(popUp, [&] {
        const std::uint8_t bytes[] = {1, 2, 3};
        ASSERT_EQ(server.send(bytes, sizeof bytes), 3);
        // The loop hands the notification to the main window, which leaves the data waiting.
        while (!SocketAnnounced(mainWnd.handle())) plat::sleepMs(1);
        popUp.endDialog(plat::IDOK);
    });
    EXPECT_TRUE(SocketAnnounced(mainWnd.handle()));
}

// With an empty settings file the options open as window mode with effects, music and whispers on.
// OK writes all four values, though nothing was clicked, because a radio button is checked in each
// pair.
TEST_F(MessageBoxPopUp, OptionsWithNoValuesShowAllOnAndOkWritesThemInOrderAndApplies) {
    RecordingPopUp popUp(log);
    popUp.SetMode(CMessageBoxPopUp::MODE_OPTIONS);
    // Switched off beforehand, so that the 1 found at the end proves that OK applied the value to
    // the running sound.
    sound.m_bEffectOn = 0;
    const int result = Run(popUp, [&] {
        EXPECT_EQ(CheckedRadios(popUp), (std::vector<int>{1077, 1079, 1081, 1083}));
        EXPECT_EQ(plat::Window::focus(), &popUp);
        // Opening the options must not write anything, not even the values shown for missing
        // entries.
        EXPECT_TRUE(log.empty());
        ClickControl(popUp, plat::IDOK);
    });
    EXPECT_EQ(result, plat::IDOK);
    EXPECT_EQ(log, (Log{"GraphicMode=0", "RecvWhisper=1", "SoundEffect=1", "SoundMusic=1",
                        "music wanted on"}));
    for (const char* name : kOptionNames) {
        EXPECT_EQ(Stored(name), std::string(name) == "GraphicMode" ? 0u : 1u) << name;
    }
    EXPECT_EQ(sound.m_bEffectOn, 1);
    // OK with music on also starts the music at once; a looping play is the sign of it.
    ASSERT_FALSE(output->plays.empty());
    EXPECT_TRUE(output->plays.back().looping);  // the waiting music
}

// The value stored for all four options, or none at all, and the radio buttons that must then be
// checked.
struct LoadCase {
    const char* name;
    std::optional<std::uint32_t> stored;
    std::vector<int> checked;
};

class OptionsLoad : public MessageBoxPopUp, public testing::WithParamInterface<LoadCase> {};

TEST_P(OptionsLoad, EachPairShowsItsStoredValue) {
    // Without a value the settings are left empty, which is not the same as a stored 0.
    if (GetParam().stored) StoreAll(*GetParam().stored);
    CMessageBoxPopUp popUp;
    popUp.SetMode(CMessageBoxPopUp::MODE_OPTIONS);
    Run(popUp, [&] {
        EXPECT_EQ(CheckedRadios(popUp), GetParam().checked);
        popUp.endDialog(plat::IDCANCEL);
    });
}

// A 1 checks the second button for the window mode, where it means full screen, but the first
// button of the other pairs. A 0 does the reverse. A 7 fits neither button, so no pair shows a
// choice.
INSTANTIATE_TEST_SUITE_P(
    Values, OptionsLoad,
    testing::Values(LoadCase{"Missing", std::nullopt, {1077, 1079, 1081, 1083}},
                    LoadCase{"One", 1u, {1078, 1079, 1081, 1083}},
                    LoadCase{"Zero", 0u, {1077, 1080, 1082, 1084}}, LoadCase{"Other", 7u, {}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// All options hold 7, so no button is checked at first. Clicking 1083 and then 1084 leaves just
// 1084 checked, and OK writes that one option; the pairs without a choice keep their 7.
TEST_F(MessageBoxPopUp, AClickedRadioClearsItsPartnerAndAnUntouchedOtherValueIsNotWritten) {
    StoreAll(7);
    RecordingPopUp popUp(log);
    popUp.SetMode(CMessageBoxPopUp::MODE_OPTIONS);
    Run(popUp, [&] {
        // The clicks are nested because each must have been handled before the next is queued and
        // the result looked at.
        ClickControl(popUp, 1083, [&] {
            ClickControl(popUp, kWhispersOffRadio, [&] {
                EXPECT_EQ(CheckedRadios(popUp), (std::vector<int>{kWhispersOffRadio}));
                ClickControl(popUp, plat::IDOK);
            });
        });
    });
    EXPECT_EQ(log, (Log{"RecvWhisper=0"}));
    EXPECT_EQ(Stored("GraphicMode"), 7u);
    EXPECT_EQ(Stored("SoundMusic"), 7u);
    // An unwritten window mode must not switch the display either.
    EXPECT_TRUE(display.switches.empty());
}

// The button that closes the options, the log expected from it, and whether the client ends in
// full screen.
struct FullScreenCase {
    const char* name;
    int closingButton;
    Log log;
    int fullScreen;
};

class FullScreenChoice : public MessageBoxPopUp,
                         public testing::WithParamInterface<FullScreenCase> {};

// Chooses full screen and closes the options with OK or with the close button. Only OK may write
// or switch anything.
TEST_P(FullScreenChoice, SwitchesWithOkBeforeTheDialogClosesNotWithClose) {
    settings.setDword("SoundMusic", 0);
    RecordingPopUp popUp(log);
    popUp.SetMode(CMessageBoxPopUp::MODE_OPTIONS);
    Run(popUp, [&] {
        ClickControl(popUp, kFullScreenRadio, [&] {
            EXPECT_FALSE(Checked(popUp, kWindowRadio));
            ClickControl(popUp, GetParam().closingButton);
        });
    });
    EXPECT_EQ(log, GetParam().log);
    EXPECT_EQ(gClientApp.IsFullScreen(), GetParam().fullScreen);
}

// The place of "full screen while open" shows that the display is switched right after its value
// is written, before the other three options and before the dialog is gone. With the close button
// the log stays empty.
INSTANTIATE_TEST_SUITE_P(
    Buttons, FullScreenChoice,
    testing::Values(FullScreenCase{"Ok",
                                   plat::IDOK,
                                   {"GraphicMode=1", "full screen while open", "RecvWhisper=1",
                                    "SoundEffect=1", "SoundMusic=0", "music wanted off"},
                                   1},
                    FullScreenCase{"Close", plat::IDCANCEL, {}, 0}),
    [](const testing::TestParamInfo<FullScreenCase>& info) { return info.param.name; });

// The stored value takes effect as soon as the options open, without a click. Closing them with
// cancel neither writes anything nor starts the music again.
TEST_F(MessageBoxPopUp, StoredMusicOffStopsTheWaitingMusicAtOnceEvenWhenClosed) {
    sound.PlayWaitingMusic();
    ASSERT_FALSE(output->plays.empty());
    // The output notes plays by buffer number; this one leads to the waiting music's buffer, whose
    // state is looked at below.
    const auto music = static_cast<std::size_t>(output->plays.back().buffer);
    settings.setDword("SoundMusic", 0);
    RecordingPopUp popUp(log);
    popUp.SetMode(CMessageBoxPopUp::MODE_OPTIONS);
    const int result = Run(popUp, [&] {
        EXPECT_FALSE(output->buffers[music].playing);
        // A position of 0 means stopped and rewound, not merely paused.
        EXPECT_EQ(output->buffers[music].position, 0u);
        EXPECT_TRUE(Checked(popUp, 1082));
        ClickControl(popUp, plat::IDCANCEL);
    });
    EXPECT_EQ(result, plat::IDCANCEL);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(output->buffers[music].playing);
}

// Links game messages to the real message box; the two start-up pop-ups are not needed here and
// report failure.
struct PopUps : CPopUpLink {
    void ShowGameMessage(const char* text) override { ShowMessageBoxPopUp(0, text); }
    bool RunLoginPopUp() override { return false; }
    bool RunLoadingPopUp() override { return false; }
};

// Sends one message before the pop-ups are linked and one after. The first must reach the plain
// box, the second the message box pop-up.
TEST_F(MessageBoxPopUp, GameMessagesUseTheMessageBoxOnceThePopUpsAreLinked) {
    ShowGameMessage(nullptr, "before");
    EXPECT_EQ(plainBoxes, (std::vector<std::string>{"before"}));
    PopUps popUps;
    core.SetPopUps(&popUps);
    std::string shownText;
    int shownWidth = 0;
    // Queued ahead of the message, because the call that shows it returns only after its box is
    // closed. The step copies text and width out while the box still exists.
    steps.run([&] {
        auto* open = plat::Dialog::findOpen(CMessageBoxPopUp::IDD_MESSAGEBOX_POPUP);
        ASSERT_NE(open, nullptr);
        shownText = static_cast<CMessageBoxPopUp*>(open)->GetText();
        shownWidth = open->picture().width();
        open->endDialog(plat::IDOK);
    });
    EXPECT_EQ(ShowGameMessage(nullptr, "after"), 0);
    EXPECT_EQ(shownText, "after");
    EXPECT_EQ(shownWidth, 350);
    // Still the one from before the link: the second message did not open a plain box as well.
    EXPECT_EQ(plainBoxes.size(), 1u);
}

}  // namespace
