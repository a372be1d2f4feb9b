// The buttons of the message and entrance pop-ups, clicked as the desktop clicks them, against
// a scripted game server: the exact bytes each one sends, how it closes, and when the client
// ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/client_socket.h"
#include "scripted_peer.h"
#include "tx_fixture.h"

namespace {

using tx_test::TXFixture;

// Connects the client's socket to a scripted peer on the loopback address, shows a pop-up, clicks
// one of its buttons and compares the bytes that reached the peer with the expected packet frames.
// SetUp has to make the connection before a pop-up is shown; after that a test shows, clicks and
// only then collects. The parameterised suites derive from the same fixture, so they share its
// connection and helpers. Besides the bytes, the tests check the close result, which the pop-up
// still holds after it closes.
class TXButtons : public TXFixture {
protected:
    // The socket is attached after the base set-up has entered the channel, so the peer's record
    // starts with the test's own traffic. The wait for one connection is needed because connecting
    // can succeed before the peer has accepted, and RawBytes(0) reads the first connection.
    void SetUp() override {
        TXFixture::SetUp();
        plat::Socket socket;
        ASSERT_TRUE(CClientSocket::ConnectTcp(socket, "127.0.0.1", peer.port()));
        core.GetSocket().Attach(std::move(socket), mainWnd.handle());
        ASSERT_TRUE(peer.WaitForConnections(1));
    }
    // The bytes the server has had once that many packets have come, or the wait is over.
    Bytes Received(std::size_t packets) {
        // A test that expects silence asks for one packet and so waits out the full 2000, which
        // gives a late packet time to show up. The whole record is returned, not just the
        // requested packets, so an extra packet that has arrived also breaks the comparison.
        peer.WaitForPackets(packets, 2000);
        return peer.RawBytes(0);
    }
    // Builds the expected stream from packets framed by id alone, in list order; an empty list
    // gives no bytes.
    static Bytes Frames(const std::vector<std::uint32_t>& ids) {
        Bytes out;
        for (std::uint32_t id : ids) {
            const Bytes frame = FramePacket(id);
            out.insert(out.end(), frame.begin(), frame.end());
        }
        return out;
    }
    // EXPECT is used because gtest's ASSERT macros cannot appear in a function that returns a
    // value. The reference is to the set's own pop-up, so it can still be read after closing.
    CTXMessage& ShowMessage(int type) {
        lobby.ShowTXMessage(type);
        CTXMessage& message = PopUps().message;
        EXPECT_TRUE(message.IsShown());
        EXPECT_EQ(message.m_nMessageType, type);
        return message;
    }

    ScriptedPeer peer;
};

constexpr plat::Rect kCornerClose{322, 5, 343, 26};

TEST_F(TXButtons, TheJoinQuestionsOkSendsExactlyTheJoinRequestAndClosesWithOne) {
    CTXMessage& message = ShowMessage(CTXMessage::kJoinQuestion);
    // The centre is computed with integer division: (108 + 178) / 2 = 143 and (305 + 339) / 2 =
    // 322.
    Click(message, Centre({108, 305, 178, 339}));
    EXPECT_EQ(Received(1), Frames({PID_C2GAME_REQUEST_TOURNAMENT_JOIN}));
    EXPECT_FALSE(message.IsShown());
    EXPECT_EQ(message.GetCloseResult(), CTXPopUp::kResultOk);
    EXPECT_FALSE(core.IsBusy());
}

TEST_F(TXButtons, TheJoinQuestionsCancelOnlyCloses) {
    CTXMessage& message = ShowMessage(CTXMessage::kJoinQuestion);
    Click(message, Centre({182, 305, 252, 339}));
    EXPECT_FALSE(message.IsShown());
    EXPECT_EQ(message.GetCloseResult(), CTXPopUp::kResultOther);
    EXPECT_TRUE(Received(1).empty());
}

// Joining here closes with the same result as the Close button, so only the packet tells the two
// apart, unlike the tournament question, whose OK has its own result.
TEST_F(TXButtons, TheMatchGameQuestionsJoinSendsTheMatchGameJoinAndClosesWithZero) {
    CTXMessage& message = ShowMessage(CTXMessage::kMatchGameJoin);
    // The see-detail button does nothing.
    Click(message, Centre({193, 130, 255, 147}));
    EXPECT_TRUE(message.IsShown());
    Click(message, Centre({86, 237, 156, 271}));
    EXPECT_EQ(Received(1), Frames({PID_C2GAME_REQUEST_MATCH_GAME_JOIN}));
    EXPECT_FALSE(message.IsShown());
    EXPECT_EQ(message.GetCloseResult(), CTXPopUp::kResultOther);
}

TEST_F(TXButtons, TheMatchGameQuestionsCloseOnlyCloses) {
    CTXMessage& message = ShowMessage(CTXMessage::kMatchGameJoin);
    Click(message, Centre({159, 237, 229, 271}));
    EXPECT_FALSE(message.IsShown());
    EXPECT_EQ(message.GetCloseResult(), CTXPopUp::kResultOther);
    EXPECT_TRUE(Received(1).empty());
}

struct QuitCase {
    const char* name;
    plat::Rect button;
};

// TXButtons is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class TXEliminatedQuit : public TXButtons, public testing::WithParamInterface<QuitCase> {};

TEST_P(TXEliminatedQuit, AnyButtonOfTheEliminationNoticeEndsTheClient) {
    CTXMessage& message = ShowMessage(CTXMessage::kEliminatedQuit);
    Click(message, Centre(GetParam().button));
    EXPECT_FALSE(message.IsShown());
    EXPECT_EQ(message.GetCloseResult(), CTXPopUp::kResultOk);
    EXPECT_EQ(Received(1), Frames({PID_C2S_REQUEST_EXIT}));
    EXPECT_EQ(gScreenState, -1);
    // Click takes WM_QUIT off the queue itself and sets this flag, so the test program's own loop
    // is not ended.
    EXPECT_TRUE(quitPosted);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TXEliminatedQuit,
                         testing::Values(QuitCase{"Ok", {141, 305, 211, 339}},
                                         QuitCase{"Close", kCornerClose}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MessageCloseCase {
    const char* name;
    int type;
    plat::Rect button;
};

class TXMessageClose : public TXButtons, public testing::WithParamInterface<MessageCloseCase> {};

TEST_P(TXMessageClose, OtherMessagesCloseWithZeroAndSendNothing) {
    CTXMessage& message = ShowMessage(GetParam().type);
    Click(message, Centre(GetParam().button));
    EXPECT_FALSE(message.IsShown());
    EXPECT_EQ(message.GetCloseResult(), CTXPopUp::kResultOther);
    // Separates these messages from the elimination notice that ends the client, which sets the
    // screen state to -1.
    EXPECT_NE(gScreenState, -1);
    EXPECT_TRUE(Received(1).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TXMessageClose,
    testing::Values(MessageCloseCase{"EliminatedOk", 0, {141, 305, 211, 339}},
                    MessageCloseCase{"NoTournamentClose", 5, kCornerClose},
                    MessageCloseCase{"PlainNoticeOk", 8, {141, 305, 211, 339}},
                    MessageCloseCase{"FeeLackingClose", 11, {121, 237, 191, 271}},
                    MessageCloseCase{"EntryOverClose", 12, {121, 237, 191, 271}},
                    MessageCloseCase{"OpeningClose", 13, {121, 237, 191, 271}}),
    [](const auto& info) { return std::string(info.param.name); });

// The length of sent is also the number of packets waited for, and its order is the order expected
// on the wire.
struct EntranceCase {
    const char* name;
    int type;
    plat::Rect button;
    std::vector<std::uint32_t> sent;
    int result;
};

class TXEntranceButtons : public TXButtons, public testing::WithParamInterface<EntranceCase> {};

TEST_P(TXEntranceButtons, SendTheirRequestsInOrderAndClose) {
    const EntranceCase& c = GetParam();
    CTXStartEx& startEx = PopUps().startEx;
    startEx.m_nMessageType = c.type;
    lobby.ShowTXPopUp(startEx);
    ASSERT_TRUE(startEx.IsShown());
    Click(startEx, Centre(c.button));
    EXPECT_EQ(Received(c.sent.size()), Frames(c.sent));
    EXPECT_FALSE(startEx.IsShown());
    EXPECT_EQ(startEx.GetCloseResult(), c.result);
}

// The confirm packet goes out in every row, and the enter request precedes it only for the
// question's OK. For type 1 the corner close gives 1 like OK, while for type 0 it gives 0 like
// Cancel.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TXEntranceButtons,
    testing::Values(
        EntranceCase{"QuestionOk",
                     0,
                     {103, 329, 173, 363},
                     {PID_C2GAME_REQUEST_TOURNAMENT_ENTER, PID_C2GAME_NOTIFY_POPUP_CONFIRM},
                     1},
        EntranceCase{
            "QuestionCancel", 0, {177, 329, 247, 363}, {PID_C2GAME_NOTIFY_POPUP_CONFIRM}, 0},
        EntranceCase{"QuestionClose", 0, kCornerClose, {PID_C2GAME_NOTIFY_POPUP_CONFIRM}, 0},
        EntranceCase{"NoMoneyOk", 1, {141, 329, 211, 363}, {PID_C2GAME_NOTIFY_POPUP_CONFIRM}, 1},
        EntranceCase{"NoMoneyClose", 1, kCornerClose, {PID_C2GAME_NOTIFY_POPUP_CONFIRM}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
