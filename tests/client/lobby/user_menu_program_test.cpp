// The user menu and the player-info pop-up between two real clients: A asks for B's record
// with a double click and sees it in the pop-up; A's menu on B keeps the game running while
// it is open, and its Whisper makes A's next line a whisper to B.
#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "two_screens_fixture.h"

namespace {

using namespace two_screens;

constexpr const char* kOtherUserInfoPacket = "1100005";
constexpr int kPlayerInfo = 231;
constexpr int kUserMenu = 162;
constexpr std::uint32_t kInfoText = 0xF21C62;

std::string Hex(const std::string& bytes, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(i < bytes.size() ? bytes[i] : '\0');
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

class UserMenuTwoScreens : public LobbyTwoScreens {
protected:
    std::string Command(ScreenClient& c, const std::string& line) {
        return c.driver.Command(line, kWaitMs).value_or("no answer");
    }
    std::string At(const char* what, plat::Point p) {
        return std::string("screen ") + what + " " + std::to_string(p.x) + " " +
               std::to_string(p.y);
    }
    // Types a line into the client's chat edit and sends it; true once the server has it.
    bool Say(ScreenClient& c, const std::string& account, const std::string& text) {
        const std::size_t before = Received(account, kChatPacket).size();
        c.Click(kChatEdit);
        c.TypeLine(text);
        return ReceivedWhen(account, kChatPacket, before + 1).size() == before + 1;
    }
};

TEST_F(UserMenuTwoScreens, PlayerInfoMenuWhileTheGameGoesOnAndWhisper) {
    LogInBoth();
    auto frame = a.FrameWhen(Showing(kUserRows, "bob"));
    ASSERT_TRUE(frame.has_value());
    const std::optional<plat::Point> bobRow = Find(*frame, kUserRows, "bob");
    ASSERT_TRUE(bobRow.has_value());
    const plat::Point onBob{bobRow->x + 4, bobRow->y + 4};

    // A double click asks for B's record, the ID in 32 bytes; the answer's pop-up shows it.
    EXPECT_EQ(Command(a, At("dblclick", onBob)), "ok");
    const std::vector<std::string> asked = ReceivedWhen("alice", kOtherUserInfoPacket, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], Hex("bob", 32));
    ASSERT_TRUE(a.driver.WaitFor("open " + std::to_string(kPlayerInfo), kWaitMs));
    const std::string dump = (folder.path() / "player_info.bmp").string();
    std::optional<plat::Point> idShown;
    const auto idFont = CTextLayer::OpenDesktopFont(18, true);
    ASSERT_NE(idFont, nullptr);
    for (int waited = 0; waited < kWaitMs && !idShown; waited += 100) {
        if (Command(a, "dump " + std::to_string(kPlayerInfo) + " " + dump) == "ok") {
            if (auto picture = ReadFrameDump(dump)) {
                idShown = FindText(*picture, {150, 50, 340, 90}, "bob", *idFont, kInfoText);
            }
        }
        if (!idShown) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(idShown.has_value()) << "B's ID in the pop-up";
    EXPECT_EQ(Command(a, "click " + std::to_string(kPlayerInfo) + " 1005"), "ok");

    // While A's menu on B is open, B's chat line reaches A's chat list.
    EXPECT_EQ(Command(a, At("rclick", onBob)), "ok");
    ASSERT_TRUE(a.driver.WaitFor("open " + std::to_string(kUserMenu), kWaitMs));
    ASSERT_TRUE(Say(b, "bob", "hello")) << "B's line sent";
    frame = a.FrameWhen(Showing(kChatRows, "hello", kChatText));
    ASSERT_TRUE(frame && Find(*frame, kChatRows, "hello", kChatText))
        << "the line came in while the menu was open";

    // Whisper (the item after View Info and the separator) makes B the whisper target: A's
    // next line goes to B's user number.
    EXPECT_EQ(Command(a, "screen key " + std::to_string(plat::VK_DOWN)), "ok");
    EXPECT_EQ(Command(a, "screen key " + std::to_string(plat::VK_DOWN)), "ok");
    EXPECT_EQ(Command(a, "screen key " + std::to_string(plat::VK_RETURN)), "ok");
    ASSERT_TRUE(a.driver.WaitFor("close " + std::to_string(kUserMenu), kWaitMs));
    ASSERT_TRUE(Say(a, "alice", "psst"));
    const std::vector<std::string> lines = Received("alice", kChatPacket);
    // Open mode numbers the IDs in the order first seen: bob is 2.
    EXPECT_EQ(lines.back(), "02000000" + Hex("psst", 5));
}

}  // namespace
