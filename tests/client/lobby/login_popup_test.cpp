// The login pop-up: its face, the request it sends, the answers and the time-out.
#include "lobby/popups/login_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "login_fixture.h"
#include "platform/cursor.h"
#include "temp_folder.h"

namespace {

using login_test::LoginAnswer;
using login_test::LoginBody;
using login_test::Utf8;

// Adds nothing to the shared fixture; it gives the tests without parameters a suite name of their
// own.
class LoginPopUp : public login_test::LoginFixture {};

// The picture file is loaded separately and its size compared with the window's, so the
// expectation follows the picture and not a number written here.
TEST_F(LoginPopUp, OpensAtItsPictureWithItsFieldsAndButtonsAndTheIdFocused) {
    const plat::Bitmap back = plat::Bitmap::loadFile(".\\c_image\\Login_PopUp\\logIn.bmp");
    ASSERT_TRUE(back.valid());
    waiter.When(
        [&] { return Running(); },
        [&] {
            EXPECT_EQ(popUp->title(), "Corvantile");
            EXPECT_EQ(popUp->rect().width(), back.width());
            EXPECT_EQ(popUp->rect().height(), back.height());
            EXPECT_EQ(popUp->dragBand(), 34);
            // The core knows the pop-up while it runs and has forgotten it once doModal has
            // returned, which the last line checks.
            EXPECT_EQ(core.GetLoginPopUp(), popUp.get());
            EXPECT_TRUE(Edit(IDC_LOGIN_ID).hasFocus());
            EXPECT_EQ(Edit(IDC_LOGIN_ID).rect(), (plat::Rect{116, 112, 283, 126}));
            EXPECT_EQ(Edit(IDC_LOGIN_PASSWORD).rect(), (plat::Rect{116, 142, 283, 156}));
            for (int id : {IDC_LOGIN_ID, IDC_LOGIN_PASSWORD}) {
                EXPECT_EQ(Edit(id).backColor(), 0x000000u);
                EXPECT_EQ(Edit(id).textColor(), 0xFFFFFFu);
            }
            EXPECT_FALSE(Edit(IDC_LOGIN_ID).password());
            EXPECT_TRUE(Edit(IDC_LOGIN_PASSWORD).password());
            // The expected places of the six buttons, in the same coordinates as the two fields
            // above.
            const std::pair<int, plat::Rect> buttons[] = {
                {IDC_LOGIN_BUTTON, {300, 110, 375, 162}}, {IDC_LOGIN_HOMEPAGE, {13, 197, 128, 226}},
                {IDC_LOGIN_GUIDE, {143, 197, 258, 226}},  {IDC_LOGIN_SIGNUP, {273, 197, 388, 226}},
                {IDC_LOGIN_CLOSE, {369, 6, 390, 27}},     {IDC_LOGIN_FINDID, {115, 162, 285, 182}},
            };
            // The id is added to each check so that a failure names its button.
            for (const auto& [id, rect] : buttons) {
                plat::Window* button = popUp->control(id);
                ASSERT_NE(button, nullptr) << id;
                EXPECT_EQ(button->rect(), rect) << id;
                EXPECT_TRUE(button->isVisible()) << id;
            }
            popUp->endDialog(plat::IDCANCEL);
        });
    EXPECT_EQ(popUp->doModal(), plat::IDCANCEL);
    EXPECT_EQ(core.GetLoginPopUp(), nullptr);
}

// What a user types, in UTF-8, beside what must be left of it once the fields have converted and
// cut it.
struct BodyCase {
    const char* name;
    std::string typedId;
    std::string typedPassword;
    // What the fields hold and the request carries (CP949).
    std::string id;
    std::string password;
    friend void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }
};

class LoginRequest : public login_test::LoginFixture,
                     public testing::WithParamInterface<BodyCase> {};

// Types, presses Enter, waits until the request is out and takes the bytes the server got. No
// answer is sent, so the pop-up is ended by hand and the bytes are compared after the loop.
TEST_P(LoginRequest, CarriesTheFieldsAndTheLocaleAtTheirOffsets) {
    const BodyCase& c = GetParam();
    // Declared out here because it is filled inside the pop-up's loop and read after it.
    Bytes sent;
    waiter.When([&] { return Running(); },
                [&] {
                    TypeAndEnter(c.typedId, c.typedPassword);
                    // Looks at the field itself, which shows that the cut happens while typing and
                    // not first when the packet is built.
                    EXPECT_EQ(Edit(IDC_LOGIN_ID).text(), c.id);
                    waiter.When([&] { return popUp->IsLoginSent(); },
                                [&] {
                                    sent = ServerReceives();
                                    popUp->endDialog(plat::IDCANCEL);
                                });
                });
    popUp->doModal();
    EXPECT_EQ(sent, FramePacket(PID_C2S_REQUEST_LOGIN, LoginBody(c.id, c.password, "ENU")));
}

// Texts at the fields' limits: 31 bytes for the ID and 16 for the password. With 30 bytes typed,
// one byte is left, too little for a double-byte character.
const std::string k31(31, 'i');
const std::string k30(30, 'i');
const std::string k16(16, 'p');

// A Hangul syllable takes two bytes in CP949, so 30 + 2 = 32 exceeds the 31 the ID holds and the
// syllable is dropped whole. Inside the limit, two syllables and "id" make six bytes. Of the 17
// typed password bytes the last is not taken.
INSTANTIATE_TEST_SUITE_P(
    Inputs, LoginRequest,
    testing::Values(BodyCase{"Plain", "alice", "secret", "alice", "secret"},
                    BodyCase{"IdOf31Bytes", k31, "pw", k31, "pw"},
                    // The field takes no more than goes out.
                    BodyCase{"A32ndByteIsNotTaken", k31 + "x", "pw", k31, "pw"},
                    // Never half a character: the Hangul syllable does not fit.
                    BodyCase{"HangulAtTheCut", k30 + Utf8(u8"한"), "pw", k30, "pw"},
                    BodyCase{"HangulInside", Utf8(u8"한글id"), "pw",
                             "\xC7\xD1\xB1\xDB"
                             "id",
                             "pw"},
                    BodyCase{"PasswordOf16Bytes", "bob", k16 + "q", "bob", k16}),
    [](const testing::TestParamInfo<BodyCase>& info) { return info.param.name; });

// The texts of both fields, and in "focused" the control that must have the focus after the login
// button was clicked.
struct EmptyCase {
    const char* name;
    std::string id;
    std::string password;
    int focused;
    friend void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }
};

class EmptyField : public login_test::LoginFixture,
                   public testing::WithParamInterface<EmptyCase> {};

// Clicks the login button with a field left empty and checks three things: the focus, that no
// request is pending, and that the server received no byte.
TEST_P(EmptyField, SendsNothingAndFocusesIt) {
    const EmptyCase& c = GetParam();
    waiter.When([&] { return Running(); },
                [&] {
                    Type(IDC_LOGIN_ID, c.id);
                    Type(IDC_LOGIN_PASSWORD, c.password);
                    // Puts the focus on the other field first. Without this, a pop-up that moves
                    // no focus at all could still pass.
                    Edit(c.focused == IDC_LOGIN_ID ? IDC_LOGIN_PASSWORD : IDC_LOGIN_ID).focus();
                    // Sent and not posted: the click has been handled when the call returns, so
                    // the checks can follow directly.
                    plat::sendMessage(popUp->handle(), plat::WM_COMMAND,
                                      plat::makeCommandWParam(IDC_LOGIN_BUTTON, plat::BN_CLICKED));
                    EXPECT_TRUE(Edit(c.focused).hasFocus());
                    EXPECT_FALSE(popUp->IsLoginSent());
                    popUp->endDialog(plat::IDCANCEL);
                });
    popUp->doModal();
    EXPECT_TRUE(ServerReceives().empty());
}

// With both fields empty the focus goes to the ID, so the ID is looked at before the password.
INSTANTIATE_TEST_SUITE_P(Fields, EmptyField,
                         testing::Values(EmptyCase{"Id", "", "secret", IDC_LOGIN_ID},
                                         EmptyCase{"Password", "alice", "", IDC_LOGIN_PASSWORD},
                                         EmptyCase{"Both", "", "", IDC_LOGIN_ID}),
                         [](const testing::TestParamInfo<EmptyCase>& info) {
                             return info.param.name;
                         });

// The first round presses Enter twice and is refused; the box's handler then types a new password
// and presses Enter once more, and that request is accepted. The two packets are compared after
// the loop.
TEST_F(LoginPopUp, EnterTwiceSendsOnceAndAfterARefusalEnterSendsAgain) {
    Bytes firstRound;
    waiter.When([&] { return Running(); },
                [&] {
                    TypeAndEnter("alice", "first");
                    dialog_test::pressKey(plat::VK_RETURN);
                    // The waiter looks only once the queue is empty: both presses have been taken.
                    waiter.When([&] { return popUp->IsLoginSent(); },
                                [&] {
                                    // The wait cursor stands for a pending request; it must be
                                    // gone again by the time the refusal's box is up.
                                    EXPECT_EQ(plat::shownSystemCursor(), plat::SystemCursor::Wait);
                                    // Takes the first request's bytes out, so that the read after
                                    // the loop finds just the second request. A double sending
                                    // would show here as a longer text.
                                    firstRound = ServerReceives();
                                    ServerSends(LoginAnswer(-1, 0));
                                });
                });
    // Set before doModal, since the box opens inside the pop-up's loop, where the test has no
    // other chance to act.
    boxes.onBox = [&] {
        EXPECT_NE(plat::shownSystemCursor(), plat::SystemCursor::Wait);
        Type(IDC_LOGIN_PASSWORD, "second");
        // Enter has to wait until the first request no longer counts as pending; earlier it would
        // be ignored, like the second press of the first round.
        waiter.When([&] { return !popUp->IsLoginSent(); },
                    [&] {
                        dialog_test::pressKey(plat::VK_RETURN);
                        ServerSends(LoginAnswer(1, 9));
                    });
    };
    EXPECT_EQ(popUp->doModal(), plat::IDOK);
    EXPECT_EQ(firstRound, FramePacket(PID_C2S_REQUEST_LOGIN, LoginBody("alice", "first", "ENU")));
    // Holds "second" in place of "first": the password field could be filled anew while the ID
    // stayed as it was.
    EXPECT_EQ(ServerReceives(),
              FramePacket(PID_C2S_REQUEST_LOGIN, LoginBody("alice", "second", "ENU")));
    EXPECT_EQ(boxes.texts,
              std::vector<std::string>{"\nThe ID is not registered or incorrect password."});
}

// The desktop's opener, as a script that writes down the address it was given.
class FakeOpener {
public:
    // Puts a folder with its own "xdg-open" in front of PATH, so that this script is found before
    // the real one and no browser starts.
    FakeOpener() : m_oldPath(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "") {
        const std::filesystem::path script = m_folder.path() / "xdg-open";
        // The script appends its first argument as a line, so several openings leave their
        // addresses in the order they came.
        std::ofstream(script) << "#!/bin/sh\necho \"$1\" >> '" << Log().string() << "'\n";
        // The stream creates a plain file; without the execute right the script could not be
        // started.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // The old PATH stays behind the new folder, so other programs are still found.
        setenv("PATH", (m_folder.path().string() + ":" + m_oldPath).c_str(), 1);
    }
    // The environment belongs to the whole process, so later tests would otherwise look into a
    // folder that is gone.
    ~FakeOpener() { setenv("PATH", m_oldPath.c_str(), 1); }
    std::filesystem::path Log() const { return m_folder.path() / "opened"; }
    // Before the first opening there is no log; the stream then fails to open and the result is an
    // empty text, not an error.
    std::string Opened() const {
        std::ifstream in(Log());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    TempFolder m_folder;
    std::string m_oldPath;
};

// Clicks the four buttons one after another and compares the logged addresses with the settings,
// in click order.
TEST_F(LoginPopUp, TheSitesButtonsOpenTheirPagesAndThePopUpStays) {
    settings.homePageUrl = "http://127.0.0.1:8580/";
    settings.guidePageUrl = "http://127.0.0.1:8580/guide/guide_1.asp";
    settings.signUpPageUrl = "http://127.0.0.1:8580/member/member_join.asp";
    settings.findIdPageUrl = "http://127.0.0.1:8580/member/index.asp";
    // Built anew because the addresses were set after the fixture had made its own pop-up.
    popUp = std::make_unique<CLoginPopUp>(settings);
    FakeOpener opener;
    // One line for each address, in the same order as the buttons below.
    const std::string expected = settings.homePageUrl + "\n" + settings.guidePageUrl + "\n" +
                                 settings.signUpPageUrl + "\n" + settings.findIdPageUrl + "\n";
    int next = 0;
    const int buttons[] = {IDC_LOGIN_HOMEPAGE, IDC_LOGIN_GUIDE, IDC_LOGIN_SIGNUP, IDC_LOGIN_FINDID};
    // One button at a time, each once the page before it has been opened.
    std::function<void()> clickNext = [&] {
        // Clicks the button at "next", then leaves a condition with the waiter that calls this
        // function again. The calls are thus spread over turns of the pop-up's loop.
        plat::sendMessage(popUp->handle(), plat::WM_COMMAND,
                          plat::makeCommandWParam(buttons[next], plat::BN_CLICKED));
        EXPECT_TRUE(Running());
        // Moves on to the next button and at once gives the number of lines the log must have:
        // after the first click both are 1. It is captured by value because "next" changes with
        // later clicks.
        const std::size_t lines = static_cast<std::size_t>(++next);
        // The opener is a process of its own and writes when it gets to run, so the log has to be
        // watched instead of read right after the click.
        waiter.When(
            [&, lines] {
                const std::string opened = opener.Opened();
                return static_cast<std::size_t>(std::count(opened.begin(), opened.end(), '\n')) ==
                       lines;
            },
            [&] {
                // After the fourth page "next" is 4, past the last button, and the pop-up is
                // ended.
                if (next < 4) {
                    clickNext();
                } else {
                    popUp->endDialog(plat::IDCANCEL);
                }
            });
    };
    waiter.When([&] { return Running(); }, [&] { clickNext(); });
    EXPECT_EQ(popUp->doModal(), plat::IDCANCEL);
    EXPECT_EQ(opener.Opened(), expected);
}

// Runs the pop-up once for the close button and once for Escape; both must end it with IDCANCEL.
TEST_F(LoginPopUp, TheCloseButtonAndEscapeCancel) {
    for (bool escape : {false, true}) {
        // A fresh pop-up for each round, as the one before has already ended.
        popUp = std::make_unique<CLoginPopUp>(settings);
        waiter.When([&] { return Running(); },
                    [&] {
                        if (escape) {
                            dialog_test::pressKey(plat::VK_ESCAPE);
                        } else {
                            plat::sendMessage(
                                popUp->handle(), plat::WM_COMMAND,
                                plat::makeCommandWParam(IDC_LOGIN_CLOSE, plat::BN_CLICKED));
                        }
                    });
        EXPECT_EQ(popUp->doModal(), plat::IDCANCEL) << escape;
    }
}

}  // namespace
