// The lobby's lists as the player sees them: after the server's answers a frame shows the
// channel rows (name, "users/limit"), the room rows (title, stakes, players), the users' IDs
// and the selected room's panel inside their rectangles, in the lists' font and colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/display/ddraw_screen.h"
#include "core/display/text_layer.h"
#include "frame_text.h"
#include "lobby_fixture.h"

namespace {

using namespace lobby_test;

constexpr std::uint32_t kGrey = 0x616161;
constexpr plat::Rect kRoomRows{24, 199, 513, 523};
constexpr plat::Rect kUserRows{567, 199, 899, 522};
constexpr plat::Rect kSeatRows{567, 349, 899, 521};

class LobbyListsDraw : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        if (HasFatalFailure()) return;
        setenv("CORVANTILE_PROGRAM_DIR", CORVANTILE_PROGRAM_DIR, 1);
        ASSERT_TRUE(lobby.LoadWaitingRoomImages());
        plain = CTextLayer::OpenDesktopFont(12, false);
        bold = CTextLayer::OpenDesktopFont(12, true);
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(bold, nullptr);
    }
    // The next frame; `whole` redraws the whole screen first, as after a mode change.
    plat::DecodedImage Frame(bool whole = true) {
        if (whole) gDDrawScreen->ForceRedraw(2);
        core.OnFrame();
        const plat::Surface& shown = gDDrawScreen->GetPresenter()->shownFrame();
        plat::DecodedImage image{shown.width(), shown.height(), {}};
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                image.pixels.push_back(plat::pixelToRgb(shown.pixel(x, y), 32));
            }
        }
        return image;
    }
    // Whether the text shows in the region in the lists' font, plain or bold.
    bool Shows(const plat::DecodedImage& frame, const plat::Rect& region, const std::string& text,
               std::uint32_t rgb = kGrey) {
        return FindText(frame, region, text, *plain, rgb).has_value() ||
               FindText(frame, region, text, *bold, rgb).has_value();
    }

    std::unique_ptr<plat::RasterFont> plain;
    std::unique_ptr<plat::RasterFont> bold;
};

TEST_F(LobbyListsDraw, RoomsAndUsersShowInTheirListsAndASelectedRoomInItsPanel) {
    EnterChannel();
    Room open;
    open.title = "Friday night";
    open.baseStake = 100;
    open.players = 2;
    Room big;
    big.no = 2;
    big.id = 102;
    big.title = "High rollers";
    big.baseStake = 5000;
    big.status = 0x05;
    big.seats = {Player(7, "me", 2, 1000)};
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({open, big}));
    Feed(
        PID_GAME2C_RESPOND_WAITING_PLAYER,
        Player(7, "me", 0, 1000).Append(Player(8, "bob", 0, 500)).Append(Player(9, "carol", 1, 9)));
    plat::DecodedImage frame = Frame();
    for (const char* text : {"Friday night", "$200-400", "2/6", "High rollers"}) {
        EXPECT_TRUE(Shows(frame, kRoomRows, text)) << text;
    }
    for (const char* id : {"me", "bob", "carol"}) EXPECT_TRUE(Shows(frame, kUserRows, id)) << id;
    EXPECT_FALSE(Shows(frame, kUserRows, "Friday night"));

    // The selected room: its panel over the users, its seats below it.
    SelectRoom(1);
    frame = Frame();
    EXPECT_TRUE(FindText(frame, {590, 197, 800, 215}, "High rollers", *bold, 0x0B444F).has_value());
    EXPECT_TRUE(FindText(frame, {660, 229, 800, 247}, "gaming", *plain, 0x2E2E2E).has_value());
    EXPECT_TRUE(FindText(frame, {660, 269, 800, 287}, "$5,000", *plain, 0x2E2E2E).has_value());
    // The first seat is selected: black on the selection's fill.
    EXPECT_TRUE(Shows(frame, kSeatRows, "me", 0x000000));
    EXPECT_EQ(frame.pixels[static_cast<std::size_t>(360) * 1024 + 800] & 0xFFFFFF, 0xD7E2E8u);
    EXPECT_FALSE(Shows(frame, kSeatRows, "bob"));
}

TEST_F(LobbyListsDraw, AFilteredUserLeavesNothingOfHisRowBehind) {
    EnterChannel();
    Feed(
        PID_GAME2C_RESPOND_WAITING_PLAYER,
        Player(7, "me", 0, 1000).Append(Player(8, "bob", 1, 500)).Append(Player(9, "carol", 0, 9)));
    ASSERT_TRUE(Shows(Frame(), kUserRows, "bob"));
    lobby.ShowWaitingUsers();
    // Frames as the loop runs them: only what changed is drawn again.
    Frame(false);
    const plat::DecodedImage frame = Frame(false);
    EXPECT_FALSE(Shows(frame, kUserRows, "bob"));
    EXPECT_FALSE(Shows(frame, kUserRows, "1 Room "));
    EXPECT_TRUE(Shows(frame, kUserRows, "carol"));
}

TEST_F(LobbyListsDraw, ChannelRowsShowTheirNameAndUsers) {
    EnterChannel();
    lobby.ShowChannelList();
    Feed(PID_S2C_RESPOND_CHANNEL_LIST,
         ChannelList({Channel(1, 1, 300, 12, "Beginners"), Channel(1, 2, 300, 150, "Pros")}));
    const plat::DecodedImage frame = Frame();
    for (const char* text : {"Beginners", "12/300", "Pros", "150/300"}) {
        EXPECT_TRUE(Shows(frame, kRoomRows, text)) << text;
    }
}

}  // namespace
