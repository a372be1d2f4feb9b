// Two real clients, headless and driven through their main windows, in the development
// server's lobby: what each draws is read from its frame dumps. A sees B in its user list and
// the channel's rooms in its room list; once B has quick-joined a room, the waiting-users
// filter hides B, and selecting B's room shows its panel and B in its seats. What goes on the
// wire is read from the development server's packet log.
#include <gtest/gtest.h>

#include "core/net/lobby_records.h"
#include "two_screens_fixture.h"

namespace {

using namespace two_screens;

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
