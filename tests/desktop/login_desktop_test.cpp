// The login pop-up on a real X server, run modally in this process with a window of its own,
// logging in to a scripted game server: the window is caption-less at its picture's size, a
// drag in its top band moves it and one lower down does not, typed text arrives in the fields
// (the password as masks), the login button shows its hover and press pictures, and a click on
// it sends the login request. Skips when Xvfb or the X tools are not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/app/client_core.h"
#include "core/app/main_wnd.h"
#include "core/net/packet_ids.h"
#include "core/net/startup_records.h"
#include "lobby/popups/login_popup.h"
#include "platform/edit_control.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/painter.h"
#include "scripted_peer.h"
#include "x_server.h"

namespace plat {
// Points read as such in a failure.
inline void PrintTo(const Point& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}
}  // namespace plat

namespace {

using namespace std::chrono_literals;
using desktop_test::Field;
using desktop_test::Poll;
using desktop_test::RunTool;
using desktop_test::ScreenPart;

constexpr int kWidth = 400;
constexpr int kHeight = 240;
constexpr plat::Rect kLoginButton{300, 110, 375, 162};
constexpr plat::Rect kIdRect{116, 112, 283, 126};
constexpr plat::Rect kPasswordRect{116, 142, 283, 156};
// The part of the pop-up that holds both fields, shot at once.
constexpr plat::Rect kFields{kIdRect.left, kIdRect.top, kIdRect.right, kPasswordRect.bottom};
// Points of the background, away from the controls: in the drag band and below it.
constexpr plat::Point kBandPoint{200, 15};
constexpr plat::Point kLowPoint{60, 80};
constexpr std::uint32_t kFieldBack = 0x000000;
constexpr std::int32_t kAccount = 17;

std::uint32_t RgbAt(const plat::Bitmap& bitmap, int x, int y) {
    return plat::pixelToRgb(bitmap.surface().pixel(x, y), bitmap.surface().bitsPerPixel());
}

std::string Hex(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", rgb & 0xFFFFFF);
    return text;
}

plat::Bitmap LoginPicture(const std::string& name) {
    return plat::Bitmap::loadFile(".\\c_image\\Login_PopUp\\" + name + ".bmp");
}

// A point of the login button whose colour tells its three pictures apart.
bool TellingPoint(const plat::Bitmap& normal, const plat::Bitmap& over, const plat::Bitmap& down,
                  plat::Point& point) {
    const int width = std::min({kLoginButton.width(), normal.width(), over.width(), down.width()});
    const int height =
        std::min({kLoginButton.height(), normal.height(), over.height(), down.height()});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t n = RgbAt(normal, x, y);
            const std::uint32_t o = RgbAt(over, x, y);
            const std::uint32_t d = RgbAt(down, x, y);
            if (n != o && o != d && n != d) {
                point = plat::Point{x, y};
                return true;
            }
        }
    }
    return false;
}

// Columns of a field's part of a screenshot that show anything but the field's background.
int InkColumns(const ScreenPart& shot, const plat::Rect& field, const plat::Rect& shown) {
    int columns = 0;
    for (int x = 0; x < field.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < field.height() && !ink; ++y) {
            ink = shot.at(field.left - shown.left + x, field.top - shown.top + y) != kFieldBack;
        }
        columns += ink ? 1 : 0;
    }
    return columns;
}

// Whether two fields of a screenshot show the same pixels (they are of one size).
bool SamePixels(const ScreenPart& shot, const plat::Rect& a, const plat::Rect& b,
                const plat::Rect& shown) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (shot.at(a.left - shown.left + x, a.top - shown.top + y) !=
                shot.at(b.left - shown.left + x, b.top - shown.top + y)) {
                return false;
            }
        }
    }
    return true;
}

// Runs functions on the UI thread for the thread that drives the desktop, inside whatever loop
// takes the messages, and hands back their results.
class UiCalls : public plat::MessageTarget {
public:
    template <typename Result>
    Result Call(std::function<Result()> call) {
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(call));
        std::future<Result> result = task->get_future();
        {
            std::lock_guard lock(m_mutex);
            m_calls.push_back([task] { (*task)(); });
        }
        plat::postMessage(handle(), plat::WM_APP);
        if (result.wait_for(10s) != std::future_status::ready) {
            ADD_FAILURE() << "the pop-up's loop took no call";
            return Result{};
        }
        return result.get();
    }
    plat::LResult windowProc(std::uint32_t message, plat::WParam, plat::LParam) override {
        if (message != plat::WM_APP) return 0;
        std::vector<std::function<void()>> calls;
        {
            std::lock_guard lock(m_mutex);
            calls.swap(m_calls);
        }
        for (const auto& call : calls) call();
        return 0;
    }

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_calls;
};

// The client as far as the login needs it: the core with its hidden main window, connected to
// the scripted game server.
struct ConnectedClient {
    CMainWnd wnd;
    CClientCore core;

    bool Start(std::uint16_t port) {
        if (!wnd.CreateMainWindow()) return false;
        core.SetMainWnd(&wnd);
        gClientCore = &core;
        if (!core.InitStep1()) return false;
        return core.GetSocket().Connect(wnd.handle(), "127.0.0.1", port) != 0;
    }
    ~ConnectedClient() {
        gScreenState = 0;
        gClientCore = nullptr;
    }
};

class LoginDesktopTest : public desktop_test::XServerTest {
protected:
    void SetUp() override {
        XServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        plat::resetMessageQueue();
        plat::setMessageBoxHandler([this](std::string_view text) { boxes.emplace_back(text); });
        peer.OnPacket(PID_C2S_REQUEST_LOGIN, [](const ScriptedPeer::Packet&) {
            // A positive code: the account number is stored.
            Bytes body = LittleEndian32(1);
            const Bytes account = LittleEndian32(static_cast<std::uint32_t>(kAccount));
            body.insert(body.end(), account.begin(), account.end());
            return FramePacket(PID_S2C_RESPOND_LOGIN, body);
        });
    }
    void TearDown() override {
        plat::setMessageBoxHandler(nullptr);
        plat::resetMessageQueue();
        XServerTest::TearDown();
    }

    std::string Info(const std::string& id) { return RunTool({xwininfo, "-id", id}); }
    static plat::Point Corner(const std::string& info) {
        return plat::Point{Field(info, "Absolute upper-left X"),
                           Field(info, "Absolute upper-left Y")};
    }
    // The window's report once its corner is at `wanted`, or the last one after 10 s.
    std::string InfoWhenAt(const std::string& id, plat::Point wanted) {
        return Poll([&] { return Info(id); },
                    [&](const std::string& info) { return Corner(info) == wanted; });
    }
    void MoveTo(plat::Point p) {
        RunTool({xdotool, "mousemove", "--sync", std::to_string(p.x), std::to_string(p.y)});
    }
    void Button(const char* upOrDown) { RunTool({xdotool, upOrDown, "1"}); }
    // The colour at a point of the pop-up once it is `wanted`, or the last one after 10 s.
    std::string ColourWhen(plat::Point corner, plat::Point inPopUp, const std::string& wanted) {
        return Poll([&] { return PixelAt(corner.x + inPopUp.x, corner.y + inPopUp.y); },
                    [&](const std::string& c) { return c == wanted; });
    }
    // A screenshot of the part of the pop-up that holds both fields, once `wanted` holds for
    // it, or the last one after 10 s.
    ScreenPart FieldsWhen(plat::Point corner, std::function<bool(const ScreenPart&)> wanted) {
        return Poll(
            [&] {
                return ScreenShot(corner.x + kFields.left, corner.y + kFields.top, kFields.width(),
                                  kFields.height());
            },
            [&](const ScreenPart& shot) { return !shot.rgb.empty() && wanted(shot); });
    }
    std::string EditText(int controlId) {
        return calls.Call<std::string>([this, controlId] {
            char text[64] = {};
            if (plat::EditControl* edit = popUp->edit(controlId)) edit->getText(text, sizeof text);
            return std::string(text);
        });
    }
    bool Focused(int controlId) {
        return calls.Call<bool>([this, controlId] {
            plat::EditControl* edit = popUp->edit(controlId);
            return edit != nullptr && plat::Window::focus() == edit->window();
        });
    }
    bool FocusComesTo(int controlId) {
        return Poll([&] { return Focused(controlId); }, [](bool f) { return f; });
    }
    std::string TextWhen(int controlId, const std::string& wanted) {
        return Poll([&] { return EditText(controlId); },
                    [&](const std::string& t) { return t == wanted; });
    }
    void Type(const std::string& text) { RunTool({xdotool, "type", "--delay", "40", text}); }
    void Keys(const std::vector<std::string>& keys) {
        std::vector<std::string> args = {xdotool, "key", "--delay", "40"};
        args.insert(args.end(), keys.begin(), keys.end());
        RunTool(args);
    }

    // The pictures the window shows, and a point of the login button whose colour tells its
    // three pictures apart.
    bool LoadPictures() {
        back = LoginPicture("logIn");
        normal = LoginPicture("btn_logIn_default");
        over = LoginPicture("btn_logIn_on");
        down = LoginPicture("btn_logIn_click");
        return back.valid() && normal.valid() && over.valid() && down.valid() &&
               TellingPoint(normal, over, down, telling);
    }

    // Caption-less at its picture's size: a plain top-level window without a border, and the
    // picture fills it from corner to corner (a caption would push it down). Returns the window's
    // corner.
    plat::Point ExpectCaptionLess(const std::string& id) {
        const std::string info = Info(id);
        EXPECT_EQ(Field(info, "Width"), kWidth);
        EXPECT_EQ(Field(info, "Height"), kHeight);
        EXPECT_EQ(Field(info, "Border width"), 0);
        EXPECT_NE(info.find("Override Redirect State: no"), std::string::npos) << info;
        const plat::Point corner = Corner(info);
        for (const plat::Point p : {plat::Point{0, 0}, plat::Point{kWidth - 1, kHeight - 1}}) {
            const std::string wanted = Hex(RgbAt(back, p.x, p.y));
            EXPECT_EQ(ColourWhen(corner, p, wanted), wanted) << p.x << "," << p.y;
        }
        return corner;
    }

    // A drag lower down leaves the window where it is; one in the top band moves it with the
    // pointer, step by step. Returns the window's new corner.
    plat::Point ExpectDragOnlyByTheBand(const std::string& id, plat::Point corner) {
        const plat::Point low{corner.x + kLowPoint.x, corner.y + kLowPoint.y};
        MoveTo(low);
        Button("mousedown");
        MoveTo({low.x + 60, low.y + 40});
        Button("mouseup");
        const plat::Point grip{corner.x + kBandPoint.x, corner.y + kBandPoint.y};
        MoveTo(grip);
        Button("mousedown");
        MoveTo({grip.x + 30, grip.y + 20});
        const plat::Point halfway{corner.x + 30, corner.y + 20};
        EXPECT_EQ(Corner(InfoWhenAt(id, halfway)), halfway);
        MoveTo({grip.x - 50, grip.y + 60});
        // Had the lower drag moved the window, it would be off by that drag too.
        const plat::Point moved{corner.x - 50, corner.y + 60};
        EXPECT_EQ(Corner(InfoWhenAt(id, moved)), moved);
        Button("mouseup");
        return Corner(Info(id));
    }

    // Typed text arrives in the focused field; the password field shows masks and the ID
    // field the text. Leaves "alice" and "secret" in the fields.
    void ExpectTypedFields(plat::Point at) {
        // The ID field has the first focus; a click into it keeps it there and gives the X
        // focus to the window under the pointer.
        EXPECT_TRUE(Focused(IDC_LOGIN_ID));
        MoveTo({at.x + kIdRect.left + 20, at.y + kIdRect.top + 7});
        Button("click");
        EXPECT_TRUE(FocusComesTo(IDC_LOGIN_ID));
        // Masks typed as the ID show what the password field shows for the password.
        Type("******");
        EXPECT_EQ(TextWhen(IDC_LOGIN_ID, "******"), "******");
        Keys({"Tab"});
        EXPECT_TRUE(FocusComesTo(IDC_LOGIN_PASSWORD));
        Type("secret");
        EXPECT_EQ(TextWhen(IDC_LOGIN_PASSWORD, "secret"), "secret");
        // The caret blinks in the password field: the two look alike while it is off.
        const ScreenPart masks = FieldsWhen(at, [](const ScreenPart& shot) {
            return InkColumns(shot, kPasswordRect, kFields) >= 10 &&
                   SamePixels(shot, kIdRect, kPasswordRect, kFields);
        });
        ASSERT_FALSE(masks.rgb.empty());
        EXPECT_GE(InkColumns(masks, kPasswordRect, kFields), 10);
        EXPECT_TRUE(SamePixels(masks, kIdRect, kPasswordRect, kFields));

        // The ID typed anew appears in its field as text, unlike the masks beside it.
        Keys({"shift+Tab"});
        EXPECT_TRUE(FocusComesTo(IDC_LOGIN_ID));
        Keys({"End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace"});
        Type("alice");
        EXPECT_EQ(TextWhen(IDC_LOGIN_ID, "alice"), "alice");
        const ScreenPart typed = FieldsWhen(at, [](const ScreenPart& shot) {
            return InkColumns(shot, kIdRect, kFields) >= 10 &&
                   !SamePixels(shot, kIdRect, kPasswordRect, kFields);
        });
        ASSERT_FALSE(typed.rgb.empty());
        EXPECT_GE(InkColumns(typed, kIdRect, kFields), 10);
        EXPECT_FALSE(SamePixels(typed, kIdRect, kPasswordRect, kFields));
        EXPECT_EQ(EditText(IDC_LOGIN_PASSWORD), "secret");
    }

    // The login button shows its picture, its hover picture under the pointer and its press
    // picture while pressed; released over it, it asks for the login.
    void ExpectButtonPicturesAndClick(plat::Point at) {
        const plat::Point onButton{kLoginButton.left + telling.x, kLoginButton.top + telling.y};
        for (const plat::Bitmap* picture : {&normal, &over, &down}) {
            const std::string wanted = Hex(RgbAt(*picture, telling.x, telling.y));
            if (picture == &over) MoveTo({at.x + onButton.x, at.y + onButton.y});
            if (picture == &down) Button("mousedown");
            EXPECT_EQ(ColourWhen(at, onButton, wanted), wanted);
        }
        Button("mouseup");
        EXPECT_TRUE(peer.WaitForPackets(1, 10000));
    }

    void Drive(const std::atomic<bool>& ended) {
        const std::string id = ShownWindowNamed("Corvantile");
        if (id.empty()) {
            ADD_FAILURE() << "the pop-up's window did not appear";
        } else {
            const plat::Point corner = ExpectCaptionLess(id);
            const plat::Point at = ExpectDragOnlyByTheBand(id, corner);
            ExpectTypedFields(at);
            ExpectButtonPicturesAndClick(at);
        }
        // The answer ends the pop-up; a run that went astray must not leave the test waiting.
        if (!Poll([&] { return ended.load(); }, [](bool e) { return e; })) {
            calls.Call<bool>([this] {
                popUp->endDialog(plat::IDCANCEL);
                return true;
            });
        }
    }

    ScriptedPeer peer;
    std::vector<std::string> boxes;
    plat::Bitmap back, normal, over, down;
    plat::Point telling;
    UiCalls calls;
    std::unique_ptr<CLoginPopUp> popUp;
};

TEST_F(LoginDesktopTest, OwnCaptionLessWindowDragsByItsBandTakesTheFieldsAndLogsIn) {
    ASSERT_TRUE(LoadPictures());
    ASSERT_EQ(back.width(), kWidth);
    ASSERT_EQ(back.height(), kHeight);
    ConnectedClient client;
    ASSERT_TRUE(client.Start(peer.port()));
    ASSERT_TRUE(peer.WaitForConnections(1));
    LoginPopUpSettings settings;
    settings.localeName = "ENU";
    popUp = std::make_unique<CLoginPopUp>(settings);

    std::atomic<bool> ended{false};
    auto drive = std::async(std::launch::async, [&] { Drive(ended); });
    // The pop-up's own loop runs here until the login answer ends it.
    const int result = popUp->doModal();
    ended = true;
    drive.get();

    EXPECT_EQ(result, plat::IDOK);
    const std::vector<ScriptedPeer::Packet> packets = peer.Packets();
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0].id, PID_C2S_REQUEST_LOGIN);
    ASSERT_EQ(packets[0].body.size(), static_cast<std::size_t>(LoginPacketData::kSize));
    const char* body = reinterpret_cast<const char*>(packets[0].body.data());
    EXPECT_EQ(body[0], 0);
    EXPECT_STREQ(body + LoginPacketData::kIdOffset, "alice");
    EXPECT_STREQ(body + LoginPacketData::kPasswordOffset, "secret");
    EXPECT_STREQ(body + LoginPacketData::kLocaleOffset, "ENU");
    EXPECT_EQ(client.core.GetAccountNumber(), kAccount);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
