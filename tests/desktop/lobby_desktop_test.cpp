// The real client's lobby on a real X server (Xvfb) against the development server, looked at
// in screenshots and driven with xdotool. One client: the user panel in the lobby's fonts and
// colours and a button's hover picture under the pointer. Two clients side by side: channel
// rows with their gauge, room rows and user IDs in their lists, a typed line in both chat
// lists, a quick join seen by the other and hidden by its waiting-users filter, and a
// selected room's panel and seats. The login pop-up is answered
// through the test driver. Skips when Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include "lobby_desktop_fixture.h"

namespace {

using namespace lobby_desktop;

TEST_F(LobbyDesktopTest, ThePanelAndTheHoverPictureShowOnTheScreen) {
    ASSERT_TRUE(EnterLobby(a, "alice", {0, 0})) << a.runner.Stderr();
    const auto id = CTextLayer::OpenDesktopFont(18, true);
    ASSERT_NE(id, nullptr);
    const plat::Rect panel{700, 600, 830, 710};
    const auto panelShown = [&](const plat::DecodedImage& shot) {
        return FindText(shot, {730, 630, 800, 660}, "th", *plain, 0x5A5A5A).has_value() &&
               FindText(shot, {730, 680, 830, 710}, "$ 1,000,000", *bold, 0xF21D60).has_value() &&
               FindText(shot, {700, 600, 800, 630}, "alice", *id, 0xF21C62).has_value();
    };
    EXPECT_TRUE(panelShown(ShotWhen(a, {panel}, panelShown)));

    // The options button: the background's gold frame at rest, its white hover frame under
    // the pointer.
    const plat::Rect frame{730, 15, 740, 25};
    const auto frameIs = [](std::uint32_t rgb) {
        return [rgb](const plat::DecodedImage& shot) { return At(shot, 735, 20) == rgb; };
    };
    MoveTo(a, {770, 20});
    EXPECT_EQ(At(ShotWhen(a, {frame}, frameIs(0xFFFFFF)), 735, 20), 0xFFFFFFu);
    MoveTo(a, {500, 400});
    EXPECT_EQ(At(ShotWhen(a, {frame}, frameIs(0xD8B25A)), 735, 20), 0xD8B25Au);
    EXPECT_TRUE(a.runner.Running());
}

TEST_F(LobbyDesktopTest, TwoClientsSideBySideShowTheirListsChatAndASelectedRoom) {
    // Side by side as far as the screen allows: B's window overlaps A's lower right, and each
    // is raised before it is looked at or clicked.
    ASSERT_TRUE(EnterLobby(a, "alice", {0, 0})) << a.runner.Stderr();
    ASSERT_TRUE(EnterLobby(b, "bob", {256, 256}, &a)) << b.runner.Stderr();

    const plat::Rect channelTitle{250, 150, 452, 174};
    plat::DecodedImage shot =
        ShotWhen(a, {kListRows, kUserRows, channelTitle}, [&](const plat::DecodedImage& s) {
            return Find(s, kUserRows, "bob") && Find(s, kListRows, "Table two");
        });
    for (const char* text : {"Table one", "$200-400", "Table two", "$2,000-4,000", "0/6"}) {
        EXPECT_TRUE(Find(shot, kListRows, text)) << text;
    }
    EXPECT_TRUE(Find(shot, kUserRows, "alice"));
    EXPECT_TRUE(Find(shot, kUserRows, "bob"));
    EXPECT_TRUE(FindText(shot, channelTitle, "Test Channel", *bold, 0xFFFFFF));

    // A's channel list: the channel's name, "users/limit" and its gauge, a sliver of bar for
    // 2 of 300.
    Click(a, {81, 534});
    shot = ShotWhen(a, {kListRows}, Showing(kListRows, "2/300"));
    EXPECT_TRUE(Find(shot, kListRows, "Test Channel"));
    EXPECT_TRUE(Find(shot, kListRows, "2/300"));
    const std::uint32_t bar = At(shot, 33, 212);
    EXPECT_GT((bar >> 8) & 0xFF, (bar >> 16) & 0xFF) << std::hex << bar;
    EXPECT_GT((bar >> 8) & 0xFF, bar & 0xFF) << std::hex << bar;
    EXPECT_EQ(At(shot, 40, 212), At(shot, 40, 212 + 25)) << "past the bar: the empty frame";
    Click(a, {489, 157});
    ASSERT_TRUE(
        Find(ShotWhen(a, {kListRows}, Showing(kListRows, "Table two")), kListRows, "Table two"));

    // A line typed into B's chat edit and sent with Enter shows in both chat lists.
    Click(b, kChatEdit);
    RunTool({xdotool, "type", "--delay", "40", "hello desk"});
    RunTool({xdotool, "key", "Return"});
    EXPECT_TRUE(Find(ShotWhen(b, {kChatRows}, Showing(kChatRows, "hello desk", kChatText)),
                     kChatRows, "hello desk", kChatText));
    EXPECT_TRUE(Find(ShotWhen(a, {kChatRows}, Showing(kChatRows, "hello desk", kChatText)),
                     kChatRows, "hello desk", kChatText));

    // B quick-joins a room: A's room list shows B's seat, A's user list B's room.
    Click(b, {477, 534});
    shot = ShotWhen(a, {kListRows}, Showing(kListRows, "1/6"));
    const std::optional<plat::Point> row = Find(shot, kListRows, "1/6");
    ASSERT_TRUE(row.has_value()) << server.Stderr();
    EXPECT_TRUE(Find(ShotWhen(a, {kUserRows}, Showing(kUserRows, "1 Room", kPlaceGrey)), kUserRows,
                     "1 Room", kPlaceGrey));
    // The waiting-users filter hides B, seated, and keeps A.
    Click(a, {881, 156});
    shot = ShotWhen(a, {kUserRows},
                    [&](const plat::DecodedImage& s) { return !Find(s, kUserRows, "bob"); });
    EXPECT_FALSE(Find(shot, kUserRows, "bob"));
    EXPECT_TRUE(Find(shot, kUserRows, "alice"));

    // A selects B's room: its panel and B in its first seat, selected.
    Click(a, {150, row->y + 4});
    const plat::Rect seatCount{660, 249, 800, 267};
    shot = ShotWhen(a, {kSeatRows, seatCount}, Showing(kSeatRows, "bob", 0x000000));
    EXPECT_TRUE(Find(shot, kSeatRows, "bob", 0x000000));
    EXPECT_TRUE(FindText(shot, seatCount, "1 / 6 ", *plain, 0x2E2E2E));
}

}  // namespace
