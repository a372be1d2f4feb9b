// The lobby chat's lines as the server's packets and the player's Enter make them: rows,
// colours and wraps, the automatic whisper refusal, chat refusals and the invitation answer.
#include <gtest/gtest.h>

#include <string>

#include "core/widgets/ui_edit.h"
#include "core/widgets/ui_list_view.h"
#include "lobby/chat_line.h"
#include "lobby/chat_wrap.h"
#include "lobby_fixture.h"
#include "platform/font.h"

namespace {

using namespace lobby_test;

// Its two low bytes differ, so a swapped byte order in a request would not pass.
constexpr int kBob = 0x0201;
// The chat list is 505 wide: with 5-pixel cells a chat row is cut after 99 bytes, an indented
// one after 91, and a notice row holds 99.
constexpr int kCell = 5;

// The parts of a chat list cell that the tests compare: the text, its colour and how many leading
// characters take the prefix colour. A length of 0 means the whole row has one colour.
struct Row {
    std::string text;
    std::uint32_t color;
    int prefixLength;
    friend bool operator==(const Row&, const Row&) = default;
};

// Lets a failed comparison print readable rows. The colour is written in hex and the stream is set
// back to decimal, so that the prefix length does not come out in hex.
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << "{\"" << row.text << "\", " << std::hex << row.color << std::dec << ", "
               << row.prefixLength << "}";
}

// Lays out a chat packet: the type in byte 0, the sender from byte 1, the text from byte 34 and
// one more byte for its NUL. The text "hi" makes a body of 37 bytes.
Body ChatBody(int type, const std::string& sender, const std::string& text) {
    Body b(34 + text.size() + 1);
    b.I8(0, type).Text(1, sender).Text(34, text);
    return b;
}

class LobbyChatLines : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // With a fixed cell width the place of each cut follows from the byte count alone,
        // whatever fonts the machine has.
        lobby.SetChatFont(&font);
        EnterChannel();
        Feed(PID_GAME2C_RESPOND_WAITING_PLAYER,
             Body(0).Append(Player(7, "me", 0, 1)).Append(Player(kBob, "bob", 0, 1)));
        Sent();
    }
    // Reads the chat list as it stands, top row first. Rows stay from one packet to the next, so a
    // test that feeds several compares all of them together.
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        CUIListView* list = lobby.GetChatList();
        for (int i = 0; i < list->GetRowCount(); ++i) {
            const CUIListItem* item = list->GetRow(i)->GetItem(0);
            rows.push_back({item->m_szText, item->m_nColor, item->m_nSplitLength});
        }
        return rows;
    }
    void Type(const char* text) { lobby.GetChatEdit()->SetText(text); }
    // The setting takes effect through LoadSettings; changing the stored value alone is not relied
    // on.
    void ReceiveWhispers(bool on) {
        settings.setDword("RecvWhisper", on ? 1 : 0);
        lobby.LoadSettings();
    }

    plat::FixedWidthFont font{kCell};
};

constexpr std::uint32_t kText = kChatTextColor;
constexpr std::uint32_t kRed = 0xFFFF3232;
constexpr std::uint32_t kBlue = 0xFF467DF1;

TEST_F(LobbyChatLines, PublicLineHasItsSenderInThePrefixColour) {
    Feed(PID_GAME2C_NOTIFY_CHAT, ChatBody(0, "ab", "hi"));
    // The sender and its colon are filled up with spaces to 12 characters, so texts line up: "ab
    // :" takes 4 and 8 spaces, "bob :" takes 5 and 7. The prefix colour covers the part before the
    // spaces.
    EXPECT_EQ(Rows(), (std::vector<Row>{{"ab :" + std::string(8, ' ') + "hi", kText, 4}}));
    const CUIListItem* item = lobby.GetChatList()->GetRow(0)->GetItem(0);
    EXPECT_EQ(item->m_nSplitColor, kChatPrefixColor);
}

TEST_F(LobbyChatLines, LongLineWrapsWithIndentedContinuations) {
    const std::string text(200, 'x');
    Feed(PID_GAME2C_NOTIFY_CHAT, ChatBody(0, "bob", text));
    // The line has 12 + 200 = 212 bytes. The first row takes 99, the second 91 up to byte 190, and
    // the last the remaining 22. Only the first row has a prefix; the others start with the
    // indent.
    const std::string line = "bob :" + std::string(7, ' ') + text;
    const std::string indent(kChatRowIndent);
    EXPECT_EQ(Rows(), (std::vector<Row>{{line.substr(0, 99), kText, 5},
                                        {indent + line.substr(99, 91), kText, 0},
                                        {indent + line.substr(190), kText, 0}}));
}

TEST_F(LobbyChatLines, NoticesAndOddTypes) {
    // The percent signs must come out as typed, which shows that a server's text is not used as a
    // format.
    Feed(PID_GAME2C_NOTIFY_CHAT, ChatBody(-1, "server", "%s%n maintenance"));
    Feed(PID_GAME2C_NOTIFY_CHAT, ChatBody(2, "bob", "unknown type"));
    // A body of 33 bytes ends before the text's place at byte 34 and gives no row, just as the
    // unknown type 2 gives none.
    Feed(PID_GAME2C_NOTIFY_CHAT, Body(33));
    EXPECT_EQ(Rows(), (std::vector<Row>{{"[Notify] %s%n maintenance", kRed, 0}}));
}

// A text running to the body's end without its NUL is taken up to that end.
TEST_F(LobbyChatLines, TextWithoutItsNulEndsWithTheBody) {
    // Has exactly three bytes for the text and none for a NUL.
    Body body(34 + 3);
    body.I8(0, 0).Text(1, "bob").Text(34, "abc");
    Feed(PID_GAME2C_NOTIFY_CHAT, body);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].text, "bob :" + std::string(7, ' ') + "abc");
}

TEST_F(LobbyChatLines, WhisperLinesWhenReceivingIsOn) {
    ReceiveWhispers(true);
    Feed(PID_GAME2C_NOTIFY_CHAT, ChatBody(1, "bob", "psst"));
    ASSERT_TRUE(lobby.GetChatTarget().SelectExact("bob"));
    Type("yo");
    lobby.SendChat(13);
    // The prefix length counts the space after the bracket: "[Whisper:bob] " is 14 characters and
    // "[Whisper: To bob] " is 18.
    EXPECT_EQ(Rows(), (std::vector<Row>{{"[Whisper:bob] psst", kText, 14},
                                        {"[Whisper: To bob] yo", kText, 18}}));
}

// With receiving off no whisper line shows; a sender of the channel gets one refusal per
// whisper, anyone else nothing.
TEST_F(LobbyChatLines, WhisperReceivingOffRefusesAutomatically) {
    ReceiveWhispers(false);
    Feed(PID_GAME2C_NOTIFY_CHAT, ChatBody(1, "bob", "psst"));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, PID_C2GAME_REQUEST_RELAY);
    // Three numbers, the last being the whisperer's, and four zero bytes fill the 16 bytes of the
    // refusal.
    const Bytes refusal = Body(16).I32(0, 6100005).I32(4, -500).I32(8, kBob).bytes;
    EXPECT_EQ(sent[0].body, refusal);
    Feed(PID_GAME2C_NOTIFY_CHAT, ChatBody(1, "bob", "again"));
    EXPECT_EQ(Sent().size(), 1u);
    // The user list has no zed, so there is no number to send a refusal to.
    Feed(PID_GAME2C_NOTIFY_CHAT, ChatBody(1, "zed", "psst"));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Rows().empty());
}

// One Enter is one line: a public line gives one row and one request, a whisper to oneself
// one notice and none.
TEST_F(LobbyChatLines, OneEnterGivesOneLine) {
    lobby.ShowRoomList(false);
    Sent();
    Type("hello");
    lobby.DispatchKeyDown(13);
    EXPECT_EQ(SentIds(), (std::vector<std::uint32_t>{PID_C2GAME_REQUEST_CHAT}));
    lobby.GetChatTarget().AddString("me");
    ASSERT_TRUE(lobby.GetChatTarget().SelectExact("me"));
    Type("self");
    lobby.DispatchKeyDown(13);
    EXPECT_TRUE(Sent().empty());
    // The own line appears without any answer from the server being fed. The refused whisper adds
    // its notice below it.
    EXPECT_EQ(Rows(),
              (std::vector<Row>{{"me :" + std::string(8, ' ') + "hello", kText, 4},
                                {"[Notify] You can't send whipering to yourself.", kBlue, 0}}));
}

// A user or a code the lobby does not know still gives a row, with nothing after the tag: 99 is in
// no user list and -5 has no text. The -71 text does not carry the name.
TEST_F(LobbyChatLines, ChatRefusalsNameTheUser) {
    lobby.OnChatRefused(-70, kBob);
    lobby.OnChatRefused(-71, kBob);
    lobby.OnChatRefused(-70, 99);
    lobby.OnChatRefused(-5, kBob);
    EXPECT_EQ(Rows(),
              (std::vector<Row>{
                  {"[Notify] bob is now offline. You can't send the message.", kBlue, 0},
                  {"[Notify] You can't send the message. He is on the receipt refusal.", kBlue, 0},
                  {"[Notify] ", kBlue, 0},
                  {"[Notify] ", kBlue, 0}}));
}

// A notice longer than a row is cut into rows no wider than the list allows, without indent.
TEST_F(LobbyChatLines, LongNoticeWraps) {
    lobby.AddNotice(std::string(120, 'n').c_str(), 0);
    // The tag adds 9 characters to the 120, so the 129 are cut into 99 and 30.
    const std::string line = "[Notify] " + std::string(120, 'n');
    EXPECT_EQ(Rows(),
              (std::vector<Row>{{line.substr(0, 99), kBlue, 0}, {line.substr(99), kBlue, 0}}));
}

// Lays out the 76-byte answer to an invitation: flags, room number, the server's name from byte 8,
// the channel's name from byte 41 and the server's number in the last two bytes.
Body Invitation(int flags, int roomNo) {
    Body b(76);
    b.I32(0, flags).I32(4, roomNo).Text(8, "server two").Text(41, "Hold'em 3").I16(74, 4);
    return b;
}

TEST_F(LobbyChatLines, InvitationRefusalsAreToldTwice) {
    struct Case {
        int flags;
        const char* text;
    };
    // None of these flags has bit 0, which the accepted invitations below carry. Bit 0x10 appears
    // in two cases with different texts, so the lobby has to look at the other bits as well.
    const Case cases[] = {
        {0x00, "You can't accept that inviting. Your grade is not proper."},
        {0x14, "You can't accept that inviting. The channel is full."},
        {0x10, "The user who you invited has logged out"},
        {0x60, "The user WHo you invited is in the same wating room."},
    };
    for (const Case& c : cases) {
        // Rows and messages of the previous case are removed, so that each case finds one of each.
        lobby.GetChatList()->DeleteAllRows();
        shown.clear();
        Feed(PID_S2C_RESPOND_INVITE_ACCEPT, Invitation(c.flags, 9));
        EXPECT_EQ(Rows(), (std::vector<Row>{{std::string("[Notify] ") + c.text, kBlue, 0}}));
        EXPECT_EQ(shown, (std::vector<std::string>{c.text}));
        EXPECT_TRUE(Sent().empty());
        // A refused invitation must not take over the server name it carries.
        EXPECT_STREQ(lobby.GetServerName(), "server one");
    }
}

TEST_F(LobbyChatLines, InvitationToARoomJoinsItFromAFreshRoomList) {
    lobby.ShowChannelList();
    // Leaves a line in the chat, so that the empty list checked later proves it was cleared.
    Feed(PID_GAME2C_NOTIFY_CHAT, ChatBody(0, "bob", "hi"));
    Sent();
    Feed(PID_S2C_RESPOND_INVITE_ACCEPT, Invitation(0x01, 9));
    const auto sent = Sent();
    // The order counts: the room list is asked for first and the join follows.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].id, PID_C2GAME_REQUEST_ROOM_INFO);
    EXPECT_EQ(sent[1].id, PID_C2GAME_REQUEST_JOIN_ROOM);
    // Room 9 in front and a 1 in byte 21, which is zero when the player joins from the room list.
    EXPECT_EQ(sent[1].body, Body(24).I32(0, 9).I8(21, 1).bytes);
    EXPECT_EQ(lobby.GetMode(), 1);
    EXPECT_EQ(gScreenState, 3);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(lobby.GetChatTarget().GetCurText(), "To All");
    // One entry is left, "To All": bob, who was in the channel before, is gone from the chooser.
    EXPECT_EQ(lobby.GetChatTarget().Combo().getCount(), 1);
    for (int id : {15028, 15029, 15030, 15027, 15037, 15038, 15035, 15036}) {
        EXPECT_TRUE(lobby.IsControlShown(id)) << id;
    }
    for (int id : {15019, 15020, 15040, 15034}) EXPECT_FALSE(lobby.IsControlShown(id)) << id;
    EXPECT_STREQ(lobby.GetServerName(), "server two");
    EXPECT_STREQ(lobby.GetChannelName(), "Hold'em 3");
    // The 4 comes from the last two bytes of the answer.
    EXPECT_EQ(lobby.GetServerID(), 4);
    EXPECT_EQ(lobby.GetChannelID(), 2);
}

// The flags accept the invitation, but the own record now has no money. Unlike the other refusals
// this one gives a chat row and no pop-up, and the old server name stays.
TEST_F(LobbyChatLines, InvitationWithoutMoneyIsOnlyTold) {
    Feed(PID_S2C_RESPOND_USER_INFO, UserRecord(7, "me", 0));
    Feed(PID_S2C_RESPOND_INVITE_ACCEPT, Invitation(0x01, 9));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Rows().back().text,
              "[Notify] You can't accept that inviting because you don't have enough money.");
    EXPECT_STREQ(lobby.GetServerName(), "server one");
}

TEST_F(LobbyChatLines, InvitationWithoutARoomShowsTheRoomList) {
    lobby.ShowChannelList();
    Sent();
    // Room number 0 means the invitation is to the channel alone: its name is taken over and the
    // room list asked for, but no join goes out.
    Feed(PID_S2C_RESPOND_INVITE_ACCEPT, Invitation(0x01, 0));
    EXPECT_EQ(SentIds(), (std::vector<std::uint32_t>{PID_C2GAME_REQUEST_ROOM_INFO}));
    EXPECT_EQ(lobby.GetMode(), 1);
    EXPECT_STREQ(lobby.GetChannelName(), "Hold'em 3");
    // A short answer is dropped.
    Feed(PID_S2C_RESPOND_INVITE_ACCEPT, Body(75).I32(0, 0x01).I32(4, 9));
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
