// Two real clients, headless and driven through their main windows, in the development
// server's lobby: what each draws is read from its frame dumps. A sees B in its user list and
// the channel's rooms in its room list; once B has quick-joined a room, the waiting-users
// filter hides B, and selecting B's room shows its panel and B in its seats. What goes on the
// wire is read from the development server's packet log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "core/display/text_layer.h"
#include "core/net/lobby_records.h"
#include "dev_server_runner.h"
#include "dialog_driver.h"
#include "driven_login.h"
#include "frame_text.h"
#include "program_runner.h"
#include "temp_folder.h"

namespace {

constexpr int kWaitMs = 20000;
constexpr std::uint32_t kListGrey = 0x616161;
constexpr std::uint32_t kPlaceGrey = 0x373737;
constexpr plat::Rect kRoomRows{24, 199, 513, 523};
constexpr plat::Rect kUserRows{567, 199, 899, 522};
constexpr plat::Rect kSeatRows{567, 349, 899, 521};
constexpr plat::Point kQuickJoin{477, 534};
constexpr plat::Point kWaitingUsers{881, 156};
constexpr plat::Point kEnter{367, 534};
constexpr plat::Point kChatEdit{200, 739};
constexpr plat::Rect kChatRows{19, 585, 524, 721};
constexpr plat::Rect kChooserArea{0, 400, 300, 768};
constexpr std::uint32_t kChatText = 0x524D52;
constexpr std::uint32_t kNoticeBlue = 0x467DF1;
constexpr int kReturnKey = 13;
constexpr const char* kJoinRoomPacket = "6000006";
constexpr const char* kEnterWaitingRoomPacket = "6000003";
constexpr const char* kChatPacket = "6000008";
constexpr const char* kRelayPacket = "6000009";
constexpr const char* kQuickJoinPacket = "6000005";
constexpr const char* kGameStatusPacket = "6110000";

struct ScreenClient {
    DialogDriver driver;
    ProgramRunner runner{"Corvantile"};
    std::string dump;
    std::map<std::string, std::string> settings;

    bool StartAndLogIn(std::uint16_t addressPort, const std::string& id,
                       const std::filesystem::path& folder) {
        dump = (folder / (id + ".bmp")).string();
        return ::StartAndLogIn(runner, driver, addressPort, id, kWaitMs, settings);
    }
    std::optional<plat::DecodedImage> Frame() {
        if (driver.Command("screen dump " + dump, kWaitMs) != "ok") return std::nullopt;
        return ReadFrameDump(dump);
    }
    // Dumps frames until one satisfies the check, within the time limit; the last frame read.
    std::optional<plat::DecodedImage> FrameWhen(
        const std::function<bool(const plat::DecodedImage&)>& wanted) {
        std::optional<plat::DecodedImage> frame;
        for (int waited = 0; waited < kWaitMs; waited += 100) {
            frame = Frame();
            if (frame && wanted(*frame)) return frame;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return frame;
    }
    void Click(plat::Point p) {
        EXPECT_EQ(driver.Command("screen click " + std::to_string(p.x) + " " + std::to_string(p.y),
                                 kWaitMs),
                  "ok");
    }
    // Types the line where the keyboard is and presses Enter, as fast as the driver can:
    // text and key reach the program within one frame.
    void TypeLine(const std::string& line) {
        EXPECT_EQ(driver.Command("screen text " + line, kWaitMs), "ok");
        EXPECT_EQ(driver.Command("screen key " + std::to_string(kReturnKey), kWaitMs), "ok");
    }
};

class LobbyTwoScreens : public testing::Test {
protected:
    void SetUp() override {
        const std::string lobbyFile = (folder.path() / "lobby").string();
        std::ofstream(lobbyFile) << "server Test\n"
                                    "channel 1 300 - Test Channel | For the test\n"
                                 << Rooms();
        // No bots: the lists show only the test's own players.
        ASSERT_TRUE(StartDevServer(
            server, folder.path(),
            {"--open", "--lobby", lobbyFile, "--bots", "0", "--packet-log", packetLog.string()},
            ports, kWaitMs))
            << server.Stderr();
        plain = CTextLayer::OpenDesktopFont(12, false);
        bold = CTextLayer::OpenDesktopFont(12, true);
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(bold, nullptr);
    }
    void TearDown() override {
        for (ScreenClient* c : {&a, &b}) {
            c->runner.Terminate();
            c->runner.WaitForExit(kWaitMs);
        }
        server.Terminate();
        server.WaitForExit(kWaitMs);
    }
    // Where the text shows in the region in the lists' font, plain or bold.
    std::optional<plat::Point> Find(const plat::DecodedImage& frame, const plat::Rect& region,
                                    const std::string& text, std::uint32_t rgb = kListGrey) {
        if (auto at = FindText(frame, region, text, *plain, rgb)) return at;
        return FindText(frame, region, text, *bold, rgb);
    }
    std::function<bool(const plat::DecodedImage&)> Showing(const plat::Rect& region,
                                                           const std::string& text,
                                                           std::uint32_t rgb = kListGrey) {
        return [=, this](const plat::DecodedImage& f) {
            return Find(f, region, text, rgb).has_value();
        };
    }
    std::function<bool(const plat::DecodedImage&)> NotShowing(const plat::Rect& region,
                                                              const std::string& text) {
        return
            [=, this](const plat::DecodedImage& f) { return !Find(f, region, text).has_value(); };
    }

    // True once a frame of the client satisfies the check, within the time limit.
    static bool Eventually(ScreenClient& client,
                           const std::function<bool(const plat::DecodedImage&)>& wanted) {
        const auto frame = client.FrameWhen(wanted);
        return frame && wanted(*frame);
    }

    virtual std::string Rooms() const {
        return "room 1 100 - Table one\n"
               "room 1 5000 - Table two\n";
    }
    void LogInBoth() {
        ASSERT_TRUE(a.StartAndLogIn(ports["address-port"], "alice", folder.path()))
            << a.runner.Stderr();
        ASSERT_TRUE(b.StartAndLogIn(ports["address-port"], "bob", folder.path()))
            << b.runner.Stderr();
        ASSERT_TRUE(a.FrameWhen(Showing(kUserRows, "bob")));
        ASSERT_TRUE(b.FrameWhen(Showing(kUserRows, "alice")));
    }
    // The bodies (hex) of the packets with the id the server got from the account so far
    // ("in"), or sent to it ("out").
    std::vector<std::string> Received(const std::string& account, const std::string& id,
                                      const std::string& way = "in") {
        std::vector<std::string> bodies;
        std::ifstream in(packetLog);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string direction, who, packet, body;
            if (words >> direction >> who >> packet >> body && direction == way && who == account &&
                packet == id) {
                bodies.push_back(body);
            }
        }
        return bodies;
    }
    // Polls the packet log until the account has sent `count` packets with the id.
    std::vector<std::string> ReceivedWhen(const std::string& account, const std::string& id,
                                          std::size_t count, const std::string& way = "in") {
        std::vector<std::string> bodies;
        for (int waited = 0; waited < kWaitMs; waited += 100) {
            bodies = Received(account, id, way);
            if (bodies.size() >= count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return bodies;
    }

    TempFolder folder;
    std::filesystem::path packetLog = folder.path() / "packets.log";
    ProgramRunner server{"corvantile-devserver"};
    std::map<std::string, std::uint16_t> ports;
    // The chooser's dropped list shows the user: picked with a click on its row.
    void PickWhisperTarget(ScreenClient& client, const std::string& id) {
        const plat::Rect chooser{19, 728, 87, 748};
        client.Click({chooser.right - 6, (chooser.top + chooser.bottom) / 2});
        const auto listed = [&](const plat::DecodedImage& f) {
            return FindText(f, kChooserArea, id, *plain, 0x000000).has_value();
        };
        const auto frame = client.FrameWhen(listed);
        ASSERT_TRUE(frame && listed(*frame)) << "the dropped list shows " << id;
        const auto row = FindText(*frame, kChooserArea, id, *plain, 0x000000);
        client.Click({row->x + 2, row->y + 4});
        // Typing starts only once the field names the pick.
        const auto chosen = [&](const plat::DecodedImage& f) {
            return FindText(f, chooser, id, *plain, 0x000000).has_value();
        };
        const auto picked = client.FrameWhen(chosen);
        ASSERT_TRUE(picked && chosen(*picked)) << "the chooser names " << id;
    }

    std::unique_ptr<plat::RasterFont> plain;
    std::unique_ptr<plat::RasterFont> bold;
    ScreenClient a;
    ScreenClient b;
};

TEST_F(LobbyTwoScreens, UsersRoomsTheWaitingFilterAndASelectedRoomShowInTheFrames) {
    ASSERT_TRUE(a.StartAndLogIn(ports["address-port"], "alice", folder.path()))
        << a.runner.Stderr();
    ASSERT_TRUE(b.StartAndLogIn(ports["address-port"], "bob", folder.path())) << b.runner.Stderr();

    // The channel the server picked, its rooms and both users.
    auto frame = a.FrameWhen([&](const plat::DecodedImage& f) {
        return Find(f, kUserRows, "bob") && Find(f, kRoomRows, "Table two");
    });
    ASSERT_TRUE(frame.has_value());
    EXPECT_TRUE(FindText(*frame, {250, 150, 452, 174}, "Test Channel", *bold, 0xFFFFFF))
        << "the channel's name";
    for (const char* text : {"Table one", "$200-400", "Table two", "$1만-2만"}) {
        EXPECT_TRUE(Find(*frame, kRoomRows, text)) << text;
    }
    EXPECT_TRUE(Find(*frame, kUserRows, "alice"));
    EXPECT_TRUE(Find(*frame, kUserRows, "bob"));

    // B quick-joins: A's room list shows a player in a room, then the waiting-users filter
    // hides B and keeps A.
    b.Click(kQuickJoin);
    frame = a.FrameWhen(Showing(kRoomRows, "1/6"));
    ASSERT_TRUE(frame && Find(*frame, kRoomRows, "1/6")) << server.Stderr();
    EXPECT_TRUE(Eventually(a, Showing(kUserRows, "1 Room", kPlaceGrey))) << "B's place";
    a.Click(kWaitingUsers);
    frame = a.FrameWhen(NotShowing(kUserRows, "bob"));
    ASSERT_TRUE(frame.has_value());
    EXPECT_FALSE(Find(*frame, kUserRows, "bob"));
    EXPECT_TRUE(Find(*frame, kUserRows, "alice"));

    // Selecting B's room (the row with a player) shows its panel and B in its seats.
    const std::optional<plat::Point> row = Find(*frame, kRoomRows, "1/6");
    ASSERT_TRUE(row.has_value());
    a.Click({150, row->y + 4});
    frame = a.FrameWhen(Showing(kSeatRows, "bob", 0x000000));
    ASSERT_TRUE(frame.has_value());
    EXPECT_TRUE(Find(*frame, kSeatRows, "bob", 0x000000)) << "the first seat, selected";
    EXPECT_TRUE(FindText(*frame, {660, 249, 800, 267}, "1 / 6 ", *plain, 0x2E2E2E))
        << "the room's players in its panel";
}

// One room with one seat and no place to watch.
class LobbyTwoScreensFullRoom : public LobbyTwoScreens {
protected:
    std::string Rooms() const override { return "room 1 100 seats=1,observers=0 Single seat\n"; }
};

TEST_F(LobbyTwoScreensFullRoom, JoiningAFullRoomTellsSoAndGoesBackToTheWaitingRoom) {
    LogInBoth();
    b.Click(kQuickJoin);
    auto frame = a.FrameWhen(Showing(kRoomRows, "1/1"));
    ASSERT_TRUE(frame && Find(*frame, kRoomRows, "1/1")) << server.Stderr();
    const std::size_t entries = Received("alice", kEnterWaitingRoomPacket).size();

    const std::optional<plat::Point> row = Find(*frame, kRoomRows, "Single seat");
    ASSERT_TRUE(row.has_value());
    a.Click({150, row->y + 4});
    a.Click(kEnter);
    EXPECT_EQ(a.driver.WaitFor("box ", kWaitMs), "box The room is full.\\nJoin other room.");
    EXPECT_EQ(ReceivedWhen("alice", kJoinRoomPacket, 1).size(), 1u);
    ASSERT_TRUE(a.driver.WaitFor("open 242 modal", kWaitMs));
    EXPECT_EQ(a.driver.Command("click 242 1", kWaitMs), "ok");
    EXPECT_EQ(ReceivedWhen("alice", kEnterWaitingRoomPacket, entries + 1).size(), entries + 1)
        << "the waiting room asked for again once the notice is closed";
}

TEST_F(LobbyTwoScreens, APublicLineIsOneChatOnTheWireAndARowOfTheOthersChatList) {
    LogInBoth();
    b.Click(kChatEdit);
    b.TypeLine("hello all");
    const auto chats = ReceivedWhen("bob", kChatPacket, 1);
    ASSERT_EQ(chats.size(), 1u) << server.Stderr();
    // To user 0 (everyone), then the text and its NUL.
    EXPECT_EQ(chats[0].substr(0, 8), "00000000");
    EXPECT_NE(chats[0].find("68656c6c6f20616c6c00"), std::string::npos) << chats[0];
    EXPECT_TRUE(Eventually(a, Showing(kChatRows, "hello all", kChatText)));
    EXPECT_TRUE(Eventually(b, Showing(kChatRows, "hello all", kChatText))) << "the own echo";
}

TEST_F(LobbyTwoScreens, AWhisperShowsWithItsSendersName) {
    LogInBoth();
    PickWhisperTarget(b, "alice");
    b.Click(kChatEdit);
    b.TypeLine("psst");
    ASSERT_EQ(ReceivedWhen("bob", kChatPacket, 1).size(), 1u) << server.Stderr();
    EXPECT_TRUE(Eventually(a, Showing(kChatRows, "[Whisper:bob]", 0x634DBD)));
    EXPECT_TRUE(Eventually(a, Showing(kChatRows, "psst", kChatText)));
    EXPECT_TRUE(Received("alice", kRelayPacket).empty());
}

// A does not take whispers.
class LobbyTwoScreensNoWhispers : public LobbyTwoScreens {
protected:
    void SetUp() override {
        LobbyTwoScreens::SetUp();
        a.settings["RecvWhisper"] = "0";
    }
};

TEST_F(LobbyTwoScreensNoWhispers, ARefusedWhisperIsOneRelayAndANoticeForTheSender) {
    LogInBoth();
    PickWhisperTarget(b, "alice");
    b.Click(kChatEdit);
    b.TypeLine("psst");
    EXPECT_EQ(ReceivedWhen("alice", kRelayPacket, 1).size(), 1u) << server.Stderr();
    EXPECT_TRUE(Eventually(b, Showing(kChatRows, "receipt refusal.", kNoticeBlue)));
    const auto frame = a.Frame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_FALSE(Find(*frame, kChatRows, "psst", kChatText)) << "never shown to A";
    EXPECT_EQ(Received("alice", kRelayPacket).size(), 1u);
}

// One room no new player can pay for: a quick join opens another.
class LobbyTwoScreensHighStakes : public LobbyTwoScreens {
protected:
    std::string Rooms() const override { return "room 1 100000000 - High stakes\n"; }
};

TEST_F(LobbyTwoScreensHighStakes, AnInvitationFromANewRoomSeatsTheInvitee) {
    LogInBoth();
    b.Click(kQuickJoin);
    ASSERT_TRUE(Eventually(a, Showing(kRoomRows, "1/6"))) << "B's new room in A's list";
    ASSERT_EQ(ReceivedWhen("bob", kQuickJoinPacket, 1).size(), 1u);
    ASSERT_EQ(ReceivedWhen("bob", kGameStatusPacket, 1, "out").size(), 1u) << "B at its table";
    // At the table Enter opens the chat line, the text goes in, Enter sends it.
    EXPECT_EQ(b.driver.Command("screen key 13", kWaitMs), "ok");
    b.TypeLine("/invite alice");
    const auto joins = ReceivedWhen("alice", kJoinRoomPacket, 1);
    ASSERT_EQ(joins.size(), 1u) << server.Stderr();
    EXPECT_EQ(joins[0].substr(2 * JoinRoomRequest::kInvitedOffset, 2), "01") << "the invited flag";
    EXPECT_EQ(ReceivedWhen("alice", kGameStatusPacket, 1, "out").size(), 1u)
        << "A seated at B's table";
}

}  // namespace
