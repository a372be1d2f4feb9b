// The exit and result pop-up run for real over the data tree: each face's buttons and
// background, the confirm notice, and the lobby's callers.
#include "lobby/popups/exit_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/display/screenshot.h"
#include "dialog_fixture.h"
#include "jpeg_decode.h"
#include "lobby_fixture.h"
#include "platform/painter.h"

namespace {

using namespace lobby_test;
using Face = CExitPopUp::Face;

constexpr const char* kPopUps = ".\\c_image\\WaitingRoomPopUp\\";

// Opens real pop-ups inside an entered channel. Clearing the runner sets this fixture apart from
// ExitPopUpCallers, which leaves it in place and reads the recorded runs.
class ExitPopUp : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        EnterChannel();
        SetExitPopUpRunner(nullptr);
    }
    // Runs the pop-up; `inside` runs once it is shown and must end it.
    int Run(CExitPopUp& popUp, std::function<void()> inside) {
        // The step is queued before doModal, which does not return until the pop-up ends. The busy
        // flag is raised first so that a test can see that closing the pop-up clears it.
        steps.run(std::move(inside));
        SetBusy(true);
        return popUp.doModal();
    }
    // Posts the click rather than calling a handler, so it travels through the pop-up's message
    // loop as a button's command would.
    static void Command(CExitPopUp& popUp, int id) {
        plat::postMessage(popUp.handle(), plat::WM_COMMAND,
                          plat::makeCommandWParam(id, plat::BN_CLICKED));
    }
    // The frames the pop-up runs may send the lobby's periodic requests too.
    int ConfirmNotices() {
        const std::vector<std::uint32_t> sent = SentIds();
        return static_cast<int>(
            std::count(sent.begin(), sent.end(), PID_C2GAME_NOTIFY_POPUP_CONFIRM));
    }
    // The picture of the pop-up as first painted.
    plat::Surface Picture(const std::function<void(CExitPopUp&)>& configure) {
        CExitPopUp popUp;
        configure(popUp);
        plat::Surface picture;
        // update() paints before the picture is taken, and the copy is made while the pop-up is
        // still open because popUp ends with this function.
        Run(popUp, [&] {
            popUp.update();
            picture = popUp.picture();
            popUp.endDialog(plat::IDCANCEL);
        });
        return picture;
    }
    dialog_test::Steps steps;
};

constexpr std::uint32_t kRefillRed = 0xED1C24;

// Right and bottom edges are excluded, so an area from 192 to 221 by 86 to 99 covers 29 by 13
// pixels.
int CountRgb(const plat::Surface& picture, const plat::Rect& area, std::uint32_t rgb) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (plat::pixelToRgb(picture.pixel(x, y), 32) == rgb) ++count;
        }
    }
    return count;
}

// Pixels of `area` that differ from the image laid at the area's top-left corner, outside
// the holes.
int DifferingFromImage(const plat::Surface& picture, const plat::Rect& area,
                       const plat::Bitmap& image, std::initializer_list<plat::Rect> holes) {
    // For an area starting at (16, 80), the pixel at (16, 80) is compared with the image's (0, 0).
    // Both sides are converted to RGB first, since the art may have another colour depth than the
    // picture. The image must be at least as large as the area.
    int differing = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            bool inHole = false;
            for (const plat::Rect& hole : holes) inHole = inHole || hole.contains({x, y});
            if (inHole) continue;
            const plat::Surface& art = image.surface();
            const std::uint32_t want =
                plat::pixelToRgb(art.pixel(x - area.left, y - area.top), art.bitsPerPixel());
            if (plat::pixelToRgb(picture.pixel(x, y), 32) != want) ++differing;
        }
    }
    return differing;
}

// One face of the pop-up: the setters that lead to it and what must then be on screen. The name
// also becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct FaceCase {
    const char* name;
    std::function<void(CExitPopUp&)> configure;
    Face face;
    const char* background;
    plat::Rect confirm;
    bool cancel;
    plat::Rect overlay;  // what the pop-up draws over the background; texts lie in textRows
    plat::Rect textRows;
};

// The second field of the result record is the reason: 1 gives the plain result face here, and 21
// together with match mode 1 the match face. SetRefill turns the pop-up to the refill face even
// though a result was set before it. An overlay of all zeros contains no point, so it masks
// nothing.
const FaceCase kFaces[] = {
    {"Result",
     [](CExitPopUp& p) {
         p.SetGameResult({1, 1, 0, {}}, 0, 1500);
     },
     Face::Result,
     "ExitBack.bmp",
     {124, 227, 194, 261},
     false,
     {4, 4, 310, 104},
     {0, 150, 314, 204}},
    {"Refill",
     [](CExitPopUp& p) {
         p.SetGameResult({}, 0, 1500);
         p.SetRefill(2, 3);
     },
     Face::Refill,
     "Refill_Back.bmp",
     {124, 227, 194, 261},
     false,
     {16, 80, 298, 140},
     {0, 157, 314, 212}},
    {"CloseClient",
     [](CExitPopUp& p) { p.SetCloseClient(-1500); },
     Face::CloseClient,
     "CloseClientBack.bmp",
     {88, 230, 157, 263},
     true,
     {0, 0, 0, 0},
     {0, 157, 314, 212}},
    {"MatchGameWon",
     [](CExitPopUp& p) {
         p.SetGameResult({1, 21, 0, {}}, 0, 1500);
         p.SetMatchGameMode(1);
     },
     Face::MatchGame,
     "MatchGameExitBack.bmp",
     {124, 239, 193, 272},
     false,
     {88, 81, 226, 141},
     {0, 173, 314, 224}},
};

class ExitPopUpFaces : public ExitPopUp, public testing::WithParamInterface<FaceCase> {};

TEST_P(ExitPopUpFaces, ButtonsAndBackground) {
    const FaceCase& c = GetParam();
    CExitPopUp popUp;
    // The setters come before doModal, and the face can already be read while no window exists.
    c.configure(popUp);
    EXPECT_EQ(popUp.GetFace(), c.face);
    const plat::Bitmap back = plat::Bitmap::loadFile(std::string(kPopUps) + c.background);
    ASSERT_TRUE(back.valid());
    // Without this flag the test would pass if the step never ran, because the other checks on the
    // open pop-up sit inside it.
    bool shown = false;
    const int result = Run(popUp, [&] {
        shown = true;
        popUp.update();
        EXPECT_EQ(popUp.clientRect().width(), 314);
        EXPECT_EQ(popUp.clientRect().height(), 285);
        ASSERT_NE(popUp.control(CExitPopUp::IDC_CONFIRM), nullptr);
        EXPECT_EQ(popUp.control(CExitPopUp::IDC_CONFIRM)->rect(), c.confirm);
        plat::Window* cancel = popUp.control(CExitPopUp::IDC_CANCEL_BUTTON);
        EXPECT_EQ(cancel != nullptr, c.cancel);
        if (c.cancel && cancel != nullptr) {
            EXPECT_EQ(cancel->rect(), (plat::Rect{163, 230, 232, 263}));
        }
        // Outside the overlay, the texts and the buttons the picture is the face's background.
        const plat::Surface& picture = popUp.picture();
        // Every row from the top of the confirm button down is skipped, not just the button
        // itself: for the Result face those are rows 227 to 284. All remaining pixels must equal
        // the background exactly.
        int differing = 0;
        for (int y = 0; y < 285; ++y) {
            for (int x = 0; x < 314; ++x) {
                const plat::Point p{x, y};
                if (c.overlay.contains(p) || c.textRows.contains(p) || y >= c.confirm.top) {
                    continue;
                }
                const std::uint32_t want =
                    plat::pixelToRgb(back.surface().pixel(x, y), back.surface().bitsPerPixel());
                if (plat::pixelToRgb(picture.pixel(x, y), 32) != want) ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
        popUp.endDialog(plat::IDCANCEL);
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(result, plat::IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Faces, ExitPopUpFaces, testing::ValuesIn(kFaces),
                         [](const testing::TestParamInfo<FaceCase>& info) {
                             return info.param.name;
                         });

// The reason goes into the pop-up's result record, while the tournament state goes into the
// lobby's user info.
struct ConfirmCase {
    int reason;
    int tournamentState;
    bool button;  // the confirm button, else the dialog's own OK
    bool notified;
};

class ExitPopUpConfirm : public ExitPopUp, public testing::WithParamInterface<ConfirmCase> {};

TEST_P(ExitPopUpConfirm, NotifiesOnlyFromTheButtonOutsideStateFive) {
    const ConfirmCase& c = GetParam();
    lobby.GetUserInfo().m_TournamentState = static_cast<std::int8_t>(c.tournamentState);
    CExitPopUp popUp;
    popUp.SetGameResult({1, static_cast<std::int16_t>(c.reason), 0, {}}, 0, 0);
    // The cast is needed because braces refuse a narrowing conversion from int. Both commands end
    // the pop-up with IDOK, so only the notice tells the button from the dialog's own OK.
    const int result =
        Run(popUp, [&] { Command(popUp, c.button ? CExitPopUp::IDC_CONFIRM : plat::IDOK); });
    EXPECT_EQ(result, plat::IDOK);
    EXPECT_EQ(ConfirmNotices(), c.notified ? 1 : 0);
    EXPECT_FALSE(gClientCore->IsBusy());
}

// Only the first two rows send a notice: reason 2 or 3, the confirm button and a state other than
// 5. Each following pair changes the state, the control or both, and the last row shows that the
// button alone is not enough, as reason 1 sends nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ExitPopUpConfirm,
    testing::Values(ConfirmCase{2, 0, true, true}, ConfirmCase{3, 0, true, true},
                    ConfirmCase{2, 5, true, false}, ConfirmCase{3, 5, true, false},
                    ConfirmCase{2, 0, false, false}, ConfirmCase{3, 0, false, false},
                    ConfirmCase{2, 5, false, false}, ConfirmCase{3, 5, false, false},
                    ConfirmCase{1, 0, true, false}));

TEST_F(ExitPopUp, CloseClientAnswers) {
    for (const auto& [id, expected] : {std::pair{CExitPopUp::IDC_CONFIRM, plat::IDOK},
                                       std::pair{CExitPopUp::IDC_CANCEL_BUTTON, plat::IDCANCEL},
                                       std::pair{plat::IDCANCEL, plat::IDCANCEL}}) {
        CExitPopUp popUp;
        popUp.SetCloseClient(0);
        // The id is captured by an initializer because a structured binding cannot be captured
        // directly before C++20.
        EXPECT_EQ(Run(popUp, [&popUp, id = id] { Command(popUp, id); }), expected) << id;
    }
    // Its record is empty: no confirm notice.
    EXPECT_EQ(ConfirmNotices(), 0);
}

// A first amount of 0 selects the picture saying that all are used, which must appear untouched
// and without red. With 2 the status picture is shown and the amounts are drawn over it in red.
TEST_F(ExitPopUp, ARefillShowsTheStatusWithItsRedAmountsOrThatAllAreUsed) {
    const plat::Rect overlay{16, 80, 298, 140};
    const plat::Rect amount{192, 86, 221, 99};
    const plat::Rect number{152, 106, 173, 118};
    const plat::Surface used = Picture([](CExitPopUp& p) {
        p.SetGameResult({}, 0, 1500);
        p.SetRefill(0, 3);
    });
    EXPECT_EQ(
        DifferingFromImage(used, overlay,
                           plat::Bitmap::loadFile(std::string(kPopUps) + "Refill_All_Use.bmp"), {}),
        0);
    EXPECT_EQ(CountRgb(used, used.bounds(), kRefillRed), 0);

    const plat::Surface status = Picture([](CExitPopUp& p) {
        p.SetGameResult({}, 0, 1500);
        p.SetRefill(2, 3);
    });
    // The two text boxes are left out of the comparison because the digits cover the art there.
    // The red counts below then prove that each box really holds some text.
    EXPECT_EQ(DifferingFromImage(status, overlay,
                                 plat::Bitmap::loadFile(std::string(kPopUps) + "Refill_Status.bmp"),
                                 {amount, number}),
              0);
    EXPECT_GT(CountRgb(status, amount, kRefillRed), 0);
    EXPECT_GT(CountRgb(status, number, kRefillRed), 0);
}

TEST_F(ExitPopUp, TheChangeFollowsTheOwnMoneyOnItsLine) {
    const plat::Rect moneyRow{75, 152, 284, 167};
    for (std::int64_t change : {1500, -1500}) {
        const plat::Surface picture = Picture([change](CExitPopUp& p) {
            p.SetGameResult({1, 1, 0, {}}, 0, change);
        });
        // Finds the rightmost black pixel of the money and the leftmost blue pixel of the change.
        // The starting values make a missing colour fail: -1 lies left of the row, and 1 << 30 is
        // far beyond the permitted gap.
        int lastBlack = -1;
        int firstBlue = 1 << 30;
        for (int y = moneyRow.top; y < moneyRow.bottom; ++y) {
            for (int x = moneyRow.left; x < moneyRow.right; ++x) {
                const std::uint32_t rgb = plat::pixelToRgb(picture.pixel(x, y), 32);
                if (rgb == 0x000000) lastBlack = std::max(lastBlack, x);
                if (rgb == 0x0054A6) firstBlue = std::min(firstBlue, x);
            }
        }
        ASSERT_GE(lastBlack, moneyRow.left) << change;
        EXPECT_GT(firstBlue, lastBlack) << change;
        // The change has to start 1 to 7 pixels after the money: if the last black pixel is at
        // 150, the first blue one lies between 151 and 157. Both signs use the same blue.
        EXPECT_LT(firstBlue, lastBlack + 8) << change;
    }
}

TEST_F(ExitPopUp, OverTheShownLobbyItSitsAtItsPlaceInThePictureAndItsScreenshots) {
    mainWnd.show(true);
    CExitPopUp popUp;
    popUp.SetCloseClient(0);
    // The folder must be set before the screenshot is saved. The name to open afterwards comes
    // from shot, not from the name passed in.
    settings.setString("CaptureFolder", (folder.path() / "Capture").string());
    std::string shot;
    Run(popUp, [&] {
        EXPECT_TRUE(popUp.isHosted());
        // This is the place that centring 314 by 285 in 1024 by 768 gives: 710 / 2 is 355, and 483
        // / 2 rounds down to 241.
        EXPECT_EQ(popUp.rect(), (plat::Rect{355, 241, 355 + 314, 241 + 285}));
        popUp.update();
        EXPECT_EQ(SaveScreenshotJpeg("over.jpg", &shot), 1);
        popUp.endDialog(plat::IDCANCEL);
    });
    mainWnd.show(false);
    // A screenshot shows it too: a flat part of its paper card.
    const std::optional<DecodedJpeg> decoded = DecodeJpegFile(folder.path() / "Capture" / shot);
    ASSERT_TRUE(decoded.has_value());
    // JPEG is lossy, so the colour is compared with a tolerance of 16 rather than exactly.
    EXPECT_TRUE(NearColor(decoded->Rgb(355 + 66, 241 + 186), 0xF2EEE2, 16))
        << std::hex << decoded->Rgb(355 + 66, 241 + 186);
}

// ---- the lobby's callers ----

class ExitPopUpCallers : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        EnterChannel();
    }
};

TEST_F(ExitPopUpCallers, ExitAndCloseButtonsAskAndQuitOnlyOnOk) {
    lobby.GetUserInfo().m_Money = 1600;  // 1000 at the last own-record answer
    // On a cancel the lobby must stay as it was: the screen state does not become -1 and no
    // request is sent.
    for (int button : {15005, 15010}) {
        exitPopUpAnswer = plat::IDCANCEL;
        lobby.OnNotify(lobby.GetControl(button), UI_NOTIFY_CLICKED, 0);
        EXPECT_NE(gScreenState, -1) << button;
        EXPECT_TRUE(SentIds().empty()) << button;
    }
    exitPopUpAnswer = plat::IDOK;
    lobby.OnExitButton();  // Alt+F4
    EXPECT_EQ(gScreenState, -1);
    EXPECT_EQ(SentIds(), std::vector<std::uint32_t>{PID_C2S_REQUEST_EXIT});
    // All three ways out ask the same question. The money change is 1600 - 1000 = 600, and the two
    // cancelled attempts are recorded along with the confirmed one.
    const ExitPopUpRun asked{Face::CloseClient, 0, 600, true};
    EXPECT_EQ(exitPopUps, (std::vector<ExitPopUpRun>{asked, asked, asked}));
}

TEST_F(ExitPopUpCallers, ARefillShowsItsFaceWithTheAmount) {
    Body refill(16);
    refill.I16(0, 2).I16(2, 3).I64(8, 500);
    Feed(PID_GAME2C_RESPOND_REFILL, refill);
    // Rewrites only the first field and feeds the packet again. The negative value must open
    // nothing, so the list still holds the single run from the first packet.
    refill.I16(0, -2);
    Feed(PID_GAME2C_RESPOND_REFILL, refill);
    EXPECT_EQ(exitPopUps, (std::vector<ExitPopUpRun>{{Face::Refill, 0, 500, true}}));
}

TEST_F(ExitPopUpCallers, TheWayBackShowsTheResultFaceByReason) {
    const struct {
        int reason;
        std::vector<ExitPopUpRun> shown;
    } cases[] = {
        {2, {{Face::Result, 0, -300, true}}},
        {21, {{Face::MatchGame, 1, -300, true}}},
        {22, {{Face::MatchGame, 2, -300, true}}},
        {20, {}},
        {5, {}},
    };
    // Only reasons 2, 21 and 22 of these five open a pop-up, the last two as match modes 1 and 2.
    // The change is the own money of 1000 less the snapshot's 1300, which gives -300. The recorded
    // runs are cleared each round because they would otherwise add up.
    for (const auto& c : cases) {
        exitPopUps.clear();
        lobby.SetMoneySnapshot(0, 0, 1300);
        lobby.SetLastGameResult({1, static_cast<std::int16_t>(c.reason), 0, {}});
        lobby.ShowGameEndResult();
        EXPECT_EQ(exitPopUps, c.shown) << c.reason;
    }
}

}  // namespace
