// The user menu over a lobby whose connection's far end is the test: what it grays, what its
// commands send and select, its openers, and the game it keeps running while it is open.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/display/ddraw_screen.h"
#include "core/widgets/ui_list_view.h"
#include "lobby/popups/user_popup_menu.h"
#include "lobby_fixture.h"
#include "platform/clock.h"
#include "platform/timer.h"

namespace {

using namespace lobby_test;

constexpr int kMenuTimeoutMs = 5000;
constexpr std::uint32_t kPollMs = 5;

// Runs a check on each of its timer's ticks.
class Poller : public plat::MessageTarget {
public:
    std::function<void()> tick;
    plat::LResult windowProc(std::uint32_t message, plat::WParam, plat::LParam) override {
        if (message == plat::WM_TIMER && tick) tick();
        return 0;
    }
};

class UserMenu : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(Menu().Load());
        EnterChannel();
        Feed(PID_GAME2C_RESPOND_WAITING_PLAYER, Body(0)
                                                    .Append(Player(7, "me", 0, 1))
                                                    .Append(Player(21, "abc1", 0, 1))
                                                    .Append(Player(22, "abc", 0, 1)));
        Sent();
    }
    CUserPopupMenu& Menu() { return lobby.GetUserMenu(); }
    // Opens the menu for the target; `inside` runs while it is open, then a press outside it
    // closes it.
    // Returns whether the menu was open then.
    bool TrackWith(
        const char* id, std::function<void()> inside = [] {}) {
        Menu().SetTarget(id, 1);
        return TrackRunning([&] { Menu().Track(0, 10, 10, nullptr); }, std::move(inside));
    }
    // Runs `open` (which shows the menu and returns once it is closed); `inside` runs once the
    // menu is up and `done` holds, then a press outside the menu closes it. The checks run on
    // a timer of their own: posted messages would keep the pump's timer from ever coming.
    bool TrackRunning(
        const std::function<void()>& open, std::function<void()> inside,
        std::function<bool()> done = [] { return true; }) {
        bool wasOpen = false;
        const std::uint32_t start = plat::tickCount();
        Poller poller;
        poller.tick = [&] {
            plat::Dialog* menu = plat::Dialog::findOpen(CUserPopupMenu::IDR_USER_POPUP_MENU);
            if (menu == nullptr || wasOpen) return;
            if (!done() && plat::elapsed(start, plat::tickCount()) < kMenuTimeoutMs) return;
            wasOpen = true;
            inside();
            plat::postMessage(menu->handle(), plat::WM_LBUTTONDOWN, 0,
                              plat::makePointLParam(plat::Point{-5, -5}));
        };
        plat::setTimer(poller.handle(), 1, kPollMs);
        open();
        plat::killTimer(poller.handle(), 1);
        return wasOpen;
    }
    std::vector<SentPacket> SentWithId(std::uint32_t id) {
        std::vector<SentPacket> out;
        for (SentPacket& p : Sent()) {
            if (p.id == id) out.push_back(std::move(p));
        }
        return out;
    }
};

// Letter case counts: only the very own ID grays Whisper and Report.
TEST_F(UserMenu, TheOwnIdGraysWhisperAndReport) {
    struct Case {
        const char* target;
        bool enabled;
    };
    for (const Case& c :
         {Case{"me", false}, Case{"Me", true}, Case{"me2", true}, Case{"abc", true}}) {
        bool viewInfo = false;
        bool whisper = false;
        bool report = false;
        ASSERT_TRUE(TrackWith(c.target, [&] {
            viewInfo = Menu().GetMenu().isItemEnabled(ID_MENU_VIEW_INFO);
            whisper = Menu().GetMenu().isItemEnabled(ID_MENU_WHISPER);
            report = Menu().GetMenu().isItemEnabled(ID_MENU_REPORT);
        })) << c.target;
        EXPECT_TRUE(viewInfo) << c.target;
        EXPECT_EQ(whisper, c.enabled) << c.target;
        EXPECT_EQ(report, c.enabled) << c.target;
    }
}

// View Info, a separator, Whisper and Report, however often it is loaded.
TEST_F(UserMenu, LoadingAgainKeepsTheFourItems) {
    EXPECT_EQ(Menu().GetMenu().itemCount(), 4);
    EXPECT_TRUE(Menu().Load());
    EXPECT_EQ(Menu().GetMenu().itemCount(), 4);
}

// Whisper selects exactly the target; a prefix or another letter case leaves the chooser.
TEST_F(UserMenu, WhisperSelectsTheVeryIdInTheChooser) {
    struct Case {
        const char* before;
        const char* target;
        const char* after;
    };
    const Case cases[] = {
        {"To All", "abc", "abc"},    {"To All", "abc1", "abc1"}, {"abc1", "ab", "abc1"},
        {"To All", "ABC", "To All"}, {"abc", "nobody", "abc"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(lobby.GetChatTarget().SelectExact(c.before));
        Menu().SetTarget(c.target, 1);
        Menu().Whisper();
        EXPECT_EQ(lobby.GetChatTarget().GetCurText(), c.after) << c.target;
    }
}

// At the table, and in the channel list, Whisper does nothing of the lobby's.
TEST_F(UserMenu, WhisperOutsideTheRoomListsChangesNothing) {
    Menu().SetTarget("abc", 22);
    gScreenState = 2;
    Menu().Whisper();
    EXPECT_EQ(lobby.GetChatTarget().GetCurText(), "To All");
    gScreenState = 3;
    lobby.ShowChannelList();
    Menu().Whisper();
    EXPECT_EQ(lobby.GetChatTarget().GetCurText(), "To All");
    EXPECT_TRUE(SentWithId(PID_C2S_REQUEST_OTHER_USER_INFO).empty());
}

// The request holds the ID and zeros to 32 bytes; an ID that would not keep its NUL is only
// traced, since cut it could name another player.
TEST_F(UserMenu, ViewInfoSendsTheIdInThirtyTwoBytes) {
    for (int length : {5, 31, 32, 34}) {
        const std::string id(static_cast<std::size_t>(length), 'k');
        Menu().SetTarget(id.c_str(), 3);
        Menu().RequestUserInfo();
        const std::vector<SentPacket> sent = SentWithId(PID_C2S_REQUEST_OTHER_USER_INFO);
        if (length >= 32) {
            EXPECT_TRUE(sent.empty()) << length;
            EXPECT_NE(std::string(core.GetLastTrace()).find("too long"), std::string::npos);
            continue;
        }
        Bytes expected(32, 0);
        for (int i = 0; i < length; ++i) expected[static_cast<std::size_t>(i)] = 'k';
        ASSERT_EQ(sent.size(), 1u) << length;
        EXPECT_EQ(sent[0].body, expected) << length;
    }
}

// The main window's commands reach the menu: 32771 and 32803 ask for the target's record,
// 32773 whispers to it.
TEST_F(UserMenu, TheMainWindowsCommandsReachTheMenu) {
    mainWnd.SetMenu(&Menu());
    Menu().SetTarget("abc", 22);
    Bytes expected(32, 0);
    expected[0] = 'a';
    expected[1] = 'b';
    expected[2] = 'c';
    for (int command : {ID_MENU_VIEW_INFO, ID_MENU_VIEW_INFO2}) {
        mainWnd.windowProc(plat::WM_COMMAND, plat::makeCommandWParam(command, 0), 0);
        const std::vector<SentPacket> sent = SentWithId(PID_C2S_REQUEST_OTHER_USER_INFO);
        ASSERT_EQ(sent.size(), 1u) << command;
        EXPECT_EQ(sent[0].body, expected);
    }
    mainWnd.windowProc(plat::WM_COMMAND, plat::makeCommandWParam(ID_MENU_WHISPER, 0), 0);
    EXPECT_EQ(lobby.GetChatTarget().GetCurText(), "abc");
    mainWnd.SetMenu(nullptr);
}

// The core loads the menu in its second step and gives it the main window's commands.
TEST_F(UserMenu, TheSecondStartUpStepLoadsTheMenu) {
    core.SetUserMenu(&Menu());
    ASSERT_TRUE(core.InitStep2());
    EXPECT_EQ(Menu().GetMenu().itemCount(), 4);
    Menu().SetTarget("abc", 22);
    mainWnd.windowProc(plat::WM_COMMAND, plat::makeCommandWParam(ID_MENU_VIEW_INFO, 0), 0);
    EXPECT_EQ(SentWithId(PID_C2S_REQUEST_OTHER_USER_INFO).size(), 1u);
    core.Shutdown();
    mainWnd.windowProc(plat::WM_COMMAND, plat::makeCommandWParam(ID_MENU_VIEW_INFO, 0), 0);
    EXPECT_TRUE(SentWithId(PID_C2S_REQUEST_OTHER_USER_INFO).empty());
    core.SetUserMenu(nullptr);
}

// While the menu is open its pump reads the packets and runs frames; once it has closed the
// next three frames draw the whole screen.
TEST_F(UserMenu, TheGameGoesOnWhileItIsOpenAndThreeFullFramesFollow) {
    CUIListView* chat = lobby.GetChatList();
    const int rows = chat->GetRowCount();
    Body line(34 + 6);
    line.I8(0, 0).Text(1, "abc").Text(34, "hello");
    ServerSends(FramePacket(PID_GAME2C_NOTIFY_CHAT, line.bytes));
    Menu().SetTarget("abc", 22);
    ASSERT_TRUE(TrackRunning([&] { Menu().Track(0, 10, 10, nullptr); }, [] {},
                             [&] { return chat->GetRowCount() > rows; }));
    EXPECT_EQ(chat->GetRowCount(), rows + 1) << "the chat line came in while the menu was open";
    ASSERT_NE(gDDrawScreen, nullptr);
    for (int level : {3, 2, 1, 0}) {
        EXPECT_EQ(gDDrawScreen->GetForceRedraw(), level);
        core.OnFrame();
    }
}

// A right click on a user row or a seat opens the menu for that row's user; one on the own
// picture for the player; a double click asks for the row's record at once.
TEST_F(UserMenu, TheLobbysOpenersNameTheirUser) {
    CUIListView* users = lobby.GetUserList();
    CUIListRow* abc1 = nullptr;
    for (int i = 0; i < users->GetRowCount(); ++i) {
        const CUIListItem* item = users->GetRow(i)->GetItem(0);
        if (std::string(item->m_szText) == "abc1") abc1 = users->GetRow(i);
    }
    ASSERT_NE(abc1, nullptr);
    const auto param = reinterpret_cast<UINotifyParam>(abc1);
    std::string target;
    ASSERT_TRUE(TrackRunning([&] { lobby.OnNotify(users, UI_NOTIFY_LIST_RCLICK, param); },
                             [&] { target = Menu().GetTargetId(); }));
    EXPECT_EQ(target, "abc1");
    EXPECT_EQ(Menu().GetTargetUserNo(), 21);

    bool whisper = true;
    ASSERT_TRUE(TrackRunning([&] { lobby.ShowOwnPopupMenu(); },
                             [&] { whisper = Menu().GetMenu().isItemEnabled(ID_MENU_WHISPER); }));
    EXPECT_STREQ(Menu().GetTargetId(), "me");
    EXPECT_FALSE(whisper);

    Sent();
    lobby.OnNotify(users, UI_NOTIFY_LIST_DBLCLK, param);
    const std::vector<SentPacket> sent = SentWithId(PID_C2S_REQUEST_OTHER_USER_INFO);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0].body.begin(), sent[0].body.begin() + 5),
              std::string("abc1\0", 5));
}

}  // namespace
