/*
 * Feeds server bytes, socket notices, timer ticks and key messages to the client core and checks
 * which screen gets them. Bytes enter through ServerSends; they are read when OneNotice calls the
 * hook by hand or when PumpMessages runs the notices the socket posts, and the recording lobby or
 * table notes what arrives. The global gScreenState picks the receiver: 3 is the lobby, 2 the
 * table, 0 the stage where the login pop-up counts and -1 a client that is ending. It has to be
 * set before the packets are read, and a handler may change it between two packets.
 */
#include "core/net/packet_dispatch.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/net/packet_ids.h"
#include "core_fixture.h"
#include "platform/input.h"
#include "platform/virtual_keys.h"
#include "screen_fakes.h"

namespace {

// Only its presence matters: tests that close the connection need some login pop-up set, not its
// results.
struct NullLogin : CLoginLink {
    void OnLoginResult(int) override {}
};

class PacketDispatch : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        core.SetLobby(&lobby);
        core.SetTable(&table);
    }
    void TearDown() override {
        // The input state outlives a test, and one test below ends with Alt still held, so it is
        // reset here.
        plat::resetInputState();
        CoreFixture::TearDown();
    }
    // One notice: exactly what the hook does with one FD_READ.
    void OneNotice() {
        // Calling the hook directly bypasses the message queue, so a test can count what a single
        // notice takes. The socket id is read at each call and so belongs to the current
        // connection.
        ClientMessageHook(plat::Message{mainWnd.handle(), WM_CLIENT_SOCKET,
                                        core.GetSocket().GetSocketId(), plat::FD_READ});
    }
    // Joins packets into one run of bytes, so the reader has to find the packet bounds by itself.
    static Bytes Concat(std::initializer_list<Bytes> parts) {
        Bytes out;
        for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
    RecordingLobby lobby;
    RecordingTable table;
};

TEST_F(PacketDispatch, TheLobbyTakesThreePacketsInOneNoticeTheTableOneEach) {
    gScreenState = 3;
    // The bodies reach the minimum sizes, 40 bytes for the channel list and 8 for the impossible
    // notice; a shorter one would be dropped before the lobby saw it.
    Bytes three = Concat({FramePacket(PID_S2C_RESPOND_CHANNEL_LIST, Bytes(40)),
                          FramePacket(PID_GAME2C_RESPOND_WAITING_PLAYER),
                          FramePacket(PID_GAME2C_NOTIFY_IMPOSSIBLE, Bytes(12))});
    ServerSends(three);
    OneNotice();
    EXPECT_EQ(lobby.packets, (std::vector<std::uint32_t>{PID_S2C_RESPOND_CHANNEL_LIST,
                                                         PID_GAME2C_RESPOND_WAITING_PLAYER,
                                                         PID_GAME2C_NOTIFY_IMPOSSIBLE}));

    gScreenState = 2;
    ServerSends(Concat({FramePacket(PID_GAME2C_NOTIFY_BET_START_HDM, Bytes(4)),
                        FramePacket(PID_GAME2C_NOTIFY_DISCONNECT_HDM, Bytes(4)),
                        FramePacket(PID_GAME2C_NOTIFY_CUR_GAME_STATUS_HDM, Bytes(4))}));
    // At the table a notice takes a single packet even with more waiting, so the queue's size
    // equals the number of notices so far: 1, 2, 3.
    for (std::size_t n = 1; n <= 3; ++n) {
        OneNotice();
        EXPECT_EQ(table.queued.size(), n);
    }
    EXPECT_EQ(table.queued, (std::vector<std::uint32_t>{PID_GAME2C_NOTIFY_BET_START_HDM,
                                                        PID_GAME2C_NOTIFY_DISCONNECT_HDM,
                                                        PID_GAME2C_NOTIFY_CUR_GAME_STATUS_HDM}));
}

TEST_F(PacketDispatch, AGameStatusStopsTheLobbyLoopAndTheRestComeOnePerNotice) {
    gScreenState = 3;
    // RecordingLobby sets gScreenState to 2 on the game status, so the lobby's loop must look at
    // the state again after each packet. If it did not, the start and bet packets would land in
    // the lobby.
    ServerSends(Concat({FramePacket(PID_GAME2C_PROVIDE_GAME_STATUS_HDM, Bytes(1784)),
                        FramePacket(PID_GAME2C_NOTIFY_START_GAME_HDM, Bytes(72)),
                        FramePacket(PID_GAME2C_NOTIFY_BET_HDM, Bytes(72))}));
    // The notices come from the socket itself: one is posted again after each read.
    PumpMessages();
    EXPECT_EQ(lobby.packets, std::vector<std::uint32_t>{PID_GAME2C_PROVIDE_GAME_STATUS_HDM});
    EXPECT_EQ(table.queued, (std::vector<std::uint32_t>{PID_GAME2C_NOTIFY_START_GAME_HDM,
                                                        PID_GAME2C_NOTIFY_BET_HDM}));
}

TEST_F(PacketDispatch, TheTableRoutesLobbyPacketsChatAndTheLeaveAnswerAtOnce) {
    gScreenState = 2;
    Bytes chat(40, 0);
    // The chat text starts at byte 34 of the body; the zero bytes after it end the string.
    std::memcpy(chat.data() + 34, "hi", 2);
    // The room list body is 4 bytes plus two rows of 576, 1156 in all, from which the row count 2
    // is worked out.
    ServerSends(Concat({FramePacket(PID_GAME2C_RESPOND_ROOM_LIST, Bytes(576 * 2 + 4)),
                        FramePacket(PID_GAME2C_NOTIFY_CHAT, chat),
                        FramePacket(PID_GAME2C_RESPOND_EXIT_ROOM, Bytes(32)),
                        FramePacket(PID_GAME2C_RESPOND_BUY_CHIP, Bytes(24)),
                        FramePacket(PID_S2C_RESPOND_OTHER_USER_INFO, Bytes(168))}));
    PumpMessages();
    EXPECT_EQ(lobby.roomListRows, std::vector<unsigned>{2});
    EXPECT_EQ(table.chat, std::vector<std::string>{"hi"});
    EXPECT_EQ(table.returns, 1);
    EXPECT_EQ(lobby.packets, (std::vector<std::uint32_t>{PID_GAME2C_RESPOND_BUY_CHIP,
                                                         PID_S2C_RESPOND_OTHER_USER_INFO}));
    // None of the five may wait in the table's queue: each has its own callback, called as it is
    // read.
    EXPECT_TRUE(table.queued.empty());
}

TEST_F(PacketDispatch, TheModalPumpTakesOnePacketATickAtTheTableAndAllInTheLobby) {
    Bytes three = Concat({FramePacket(PID_GAME2C_NOTIFY_BET_START_HDM, Bytes(4)),
                          FramePacket(PID_GAME2C_NOTIFY_DISCONNECT_HDM, Bytes(4)),
                          FramePacket(PID_GAME2C_NOTIFY_CUR_GAME_STATUS_HDM, Bytes(4))});
    // The timer procedure is called directly, so each tick is one read and no socket notice takes
    // part.
    auto tick = [&] { ClientTimerProc(mainWnd.handle(), plat::WM_TIMER, TIMER_MODAL_PUMP, 0); };
    gScreenState = 2;
    ServerSends(three);
    tick();
    EXPECT_EQ(table.queued.size(), 1u);
    tick();
    tick();
    EXPECT_EQ(table.queued.size(), 3u);
    gScreenState = 3;
    // The same bytes again: the state, not the packet ids, decides how many are taken per tick and
    // who gets them.
    ServerSends(three);
    tick();
    EXPECT_EQ(lobby.packets.size(), 3u);
}

TEST_F(PacketDispatch, ANoticeOfAConnectionClosedSinceIsIgnored) {
    gScreenState = 3;
    // The id must be taken before NewConnection replaces the socket. The close notice then carries
    // the old id and must leave the new connection open.
    plat::WParam old = core.GetSocket().GetSocketId();
    NewConnection();
    gScreenState = 3;
    ClientMessageHook(plat::Message{mainWnd.handle(), WM_CLIENT_SOCKET, old, plat::FD_CLOSE});
    EXPECT_TRUE(core.GetSocket().IsConnected());
    EXPECT_TRUE(shown.empty());
}

TEST_F(PacketDispatch, TheRoomOwnerNoticeByIdAndState) {
    struct Case {
        int state;
        const char* id;
        int ownerSet;
        std::size_t queued;
    };
    // At the table the packet is queued for either id, but the owner is set only when the id
    // equals the lobby's own user id, "me". In the lobby neither happens.
    for (Case c : {Case{2, "me", 1, 1}, Case{2, "other", 0, 1}, Case{3, "me", 0, 0},
                   Case{3, "other", 0, 0}}) {
        SCOPED_TRACE(std::string(c.id) + " in state " + std::to_string(c.state));
        // Assigning a fresh value clears the records while the object stays at the address given
        // to the core in SetUp.
        table = RecordingTable{};
        gScreenState = c.state;
        Bytes body(80, 0);
        // The id starts at byte 66, which is why this packet's minimum size is 67.
        std::memcpy(body.data() + 66, c.id, std::strlen(c.id));
        // The length passed counts 8 bytes more than the body: 88 for these 80.
        GameRoomReceivePacketFunc(PID_GAME2C_UNNAMED_6100018, static_cast<int>(body.size()) + 8,
                                  reinterpret_cast<const char*>(body.data()));
        EXPECT_EQ(table.ownerSet, c.ownerSet);
        EXPECT_EQ(table.queued.size(), c.queued);
    }
}

TEST_F(PacketDispatch, ShortPacketsAreDroppedBeforeTheirHandlers) {
    gScreenState = 2;
    // 167 and 71 bytes are each one short of the minimum. The full bet packet behind them must
    // still arrive, so a dropped packet has to be taken off the stream whole.
    ServerSends(Concat({FramePacket(PID_S2C_RESPOND_OTHER_USER_INFO, Bytes(167)),
                        FramePacket(PID_GAME2C_NOTIFY_BET_HDM, Bytes(71)),
                        FramePacket(PID_GAME2C_NOTIFY_BET_HDM, Bytes(72))}));
    PumpMessages();
    EXPECT_TRUE(lobby.packets.empty());
    EXPECT_EQ(table.queued, std::vector<std::uint32_t>{PID_GAME2C_NOTIFY_BET_HDM});
}

TEST_F(PacketDispatch, AServerAddressWithABadPortIsRefused) {
    Bytes body(24, 0);
    std::memcpy(body.data(), "127.0.0.1", 9);
    // The port is a little-endian number at byte 20. 65536 is one above the highest port and would
    // become 0 if cut to 16 bits, so the range must be checked on the full value. Refusing it
    // keeps the present connection.
    body[20] = 0x00;
    body[21] = 0x00;
    body[22] = 0x01;  // 65536
    ServerSends(FramePacket(PID_S2C_RESPOND_SERVER_ADDRESS, body));
    PumpMessages();
    EXPECT_TRUE(core.GetSocket().IsConnected());
    EXPECT_TRUE(shown.empty());
}

TEST_F(PacketDispatch, TheLoginAnswerKeepsTheAccountOnlyWhenPositive) {
    struct Login : CLoginLink {
        std::vector<int> codes;
        void OnLoginResult(int code) override { codes.push_back(code); }
    } login;
    core.SetLoginPopUp(&login);
    // The body is a result code followed by an account number. The pop-up hears both codes, -3 and
    // 1, but only the positive one may store its account.
    Bytes refused = Concat({LittleEndian32(static_cast<std::uint32_t>(-3)), LittleEndian32(77)});
    Bytes accepted = Concat({LittleEndian32(1), LittleEndian32(4242)});
    ServerSends(Concat({FramePacket(PID_S2C_RESPOND_LOGIN, refused),
                        FramePacket(PID_S2C_RESPOND_LOGIN, accepted)}));
    OneNotice();
    EXPECT_EQ(login.codes, (std::vector<int>{-3, 1}));
    EXPECT_EQ(core.GetAccountNumber(), 4242);
    // The core holds a plain pointer to this local object, so it must be cleared before the test
    // returns and TearDown runs.
    core.SetLoginPopUp(nullptr);
    // With the pop-up gone the answer has nobody to tell and is ignored.
    ServerSends(FramePacket(PID_S2C_RESPOND_LOGIN, accepted));
    OneNotice();
}

TEST_F(PacketDispatch, AClosedConnectionEndsTheClientUnlessTheLoginPopUpCanStillNoticeIt) {
    struct Case {
        int state;
        bool loginRuns;
        bool ends;
    };
    NullLogin login;
    // In state 0 a running pop-up keeps the close quiet, because its next send will report it. In
    // state 3 the pop-up makes no difference, and in state -1 the client is already ending, so no
    // message appears.
    for (Case c : {Case{-1, false, false}, Case{0, false, true}, Case{0, true, false},
                   Case{2, false, true}, Case{3, false, true}, Case{3, true, true}}) {
        SCOPED_TRACE(std::to_string(c.state) + (c.loginRuns ? " with" : " without") +
                     " the login pop-up");
        // The case before closed its connection. The size check on shown also needs an empty
        // message list at the start of each case.
        NewConnection();
        core.SetLoginPopUp(c.loginRuns ? &login : nullptr);
        gScreenState = c.state;
        server.close();
        PumpMessages();
        EXPECT_FALSE(core.GetSocket().IsConnected());
        // An assertion rather than an expectation, since shown[0] is read next.
        ASSERT_EQ(shown.size(), c.ends ? 1u : 0u);
        if (c.ends) {
            EXPECT_EQ(shown[0], "You are disconnected from the server.\nPlease try again later.");
            EXPECT_EQ(gScreenState, -1);
            EXPECT_TRUE(quitPosted);
        }
    }
    core.SetLoginPopUp(nullptr);
}

TEST_F(PacketDispatch, AfterACloseDuringTheLoginPopUpItsNextSendEndsTheClient) {
    NullLogin login;
    core.SetLoginPopUp(&login);
    server.close();
    PumpMessages();
    ASSERT_TRUE(shown.empty());
    // The send finds the connection gone, returns 0, shows the message and sets the state before
    // it returns; the quit is looked for after the queue has been pumped.
    EXPECT_EQ(core.GetSocket().SendPacket(PID_C2S_REQUEST_LOGIN, nullptr, 8), 0);
    EXPECT_EQ(shown,
              std::vector<std::string>{"There are connection errors.\nThe game will end now."});
    EXPECT_EQ(gScreenState, -1);
    PumpMessages();
    EXPECT_TRUE(quitPosted);
    core.SetLoginPopUp(nullptr);
}

TEST_F(PacketDispatch, TheCloseOfTheFirstServerByReconnectDoesNotCount) {
    plat::Socket gameServer;
    std::string reached;
    // Replaces the real connect with a local socket pair, so no network is touched, and keeps the
    // address and port asked for.
    core.GetSocket().SetConnector([&](plat::Socket& socket, const char* address, int port) {
        reached = std::string(address) + ":" + std::to_string(port);
        return plat::Socket::createPair(socket, gameServer);
    });
    Bytes body(24, 0);
    std::memcpy(body.data(), "10.1.2.3", 8);
    Bytes port = LittleEndian32(4567);
    std::copy(port.begin(), port.end(), body.begin() + 20);
    // The first server answers and hangs up at once.
    ServerSends(FramePacket(PID_S2C_RESPOND_SERVER_ADDRESS, body));
    // Closed before anything is pumped, so the close is already pending when the client reads the
    // address and reconnects. It must not be counted against the new connection.
    server.close();
    PumpMessages();
    EXPECT_EQ(reached, "10.1.2.3:4567");
    EXPECT_TRUE(core.GetSocket().IsConnected());
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(quitPosted);
    EXPECT_EQ(gScreenState, 0);
    // The game server's own close still counts.
    gameServer.close();
    PumpMessages();
    EXPECT_EQ(shown, std::vector<std::string>{
                         "You are disconnected from the server.\nPlease try again later."});
}

TEST_F(PacketDispatch, ANoticeReadsAtMostItsShareAndTheRestFollowsInOrderAfterTheLoopsTurn) {
    gScreenState = 3;
    constexpr std::uint32_t kFirstId = 7000000;
    // Two full shares and 10 more, so at least three notices are needed. The rising ids make a
    // lost, doubled or reordered packet show in the comparison with sent.
    constexpr std::uint32_t kCount = kPacketsPerNotice * 2 + 10;
    Bytes all;
    std::vector<std::uint32_t> sent;
    for (std::uint32_t id = kFirstId; id < kFirstId + kCount; ++id) {
        Bytes packet = FramePacket(id);
        all.insert(all.end(), packet.begin(), packet.end());
        sent.push_back(id);
    }
    ServerSends(all);
    OneNotice();
    EXPECT_EQ(lobby.packets.size(), static_cast<std::size_t>(kPacketsPerNotice));
    // What came in meanwhile goes before the next share: the quit here.
    plat::postQuitMessage(0);
    plat::Message next;
    // The notice for the remaining packets must wait its turn in the queue, or a busy server could
    // hold up every other message.
    ASSERT_TRUE(plat::peekMessage(next, true));
    EXPECT_EQ(next.message, plat::WM_QUIT);
    PumpMessages();
    EXPECT_EQ(lobby.packets, sent);
}

// A system key-down as the layer posts it with Alt held: the context bit in its lParam.
void AltKeyDown(plat::WindowHandle window, int key) {
    ClientMessageHook(plat::Message{window, plat::WM_SYSKEYDOWN, static_cast<plat::WParam>(key),
                                    static_cast<plat::LParam>(plat::kKeyAltDownBit)});
}

TEST_F(PacketDispatch, KeysGoToTheScreenAndAltF4AsksToLeaveOnlyInTheLobby) {
    auto keyDown = [&](int key) { AltKeyDown(mainWnd.handle(), key); };
    plat::injectInput(plat::InputEvent{
        plat::InputEvent::Kind::KeyDown, mainWnd.handle(), {}, 0, 0, plat::VK_LMENU});
    gScreenState = 3;
    keyDown(plat::VK_F4);
    gScreenState = 2;
    keyDown(plat::VK_F4);
    gScreenState = 0;
    keyDown(plat::VK_F4);
    // Three presses leave one exit request, one key at the lobby and one at the table: at the
    // table Alt+F4 is an ordinary key.
    EXPECT_EQ(lobby.exitButtons, 1);
    EXPECT_EQ(lobby.keys, std::vector<int>{plat::VK_F4});
    EXPECT_EQ(table.keys, std::vector<int>{plat::VK_F4});
}

// Alt as it was at the key's press counts, not as it is when the queued message is handled:
// a quick Alt+F4 has Alt up again by then, and an F4 pressed alone stays F4.
TEST_F(PacketDispatch, AltF4CountsAltAsItWasWhenF4WentDown) {
    gScreenState = 3;
    // The input state now says Alt is up, while the message below still carries the context bit;
    // the bit must win.
    plat::injectInput(plat::InputEvent{
        plat::InputEvent::Kind::KeyUp, mainWnd.handle(), {}, 0, 0, plat::VK_LMENU});
    AltKeyDown(mainWnd.handle(), plat::VK_F4);
    EXPECT_EQ(lobby.exitButtons, 1) << "Alt released before the F4 was handled";
    plat::injectInput(plat::InputEvent{
        plat::InputEvent::Kind::KeyDown, mainWnd.handle(), {}, 0, 0, plat::VK_LMENU});
    // The reverse: Alt is down now, but a plain key-down with lParam 0 says it was up at the
    // press, so the count stays at 1.
    ClientMessageHook(plat::Message{mainWnd.handle(), plat::WM_KEYDOWN,
                                    static_cast<plat::WParam>(plat::VK_F4), 0});
    EXPECT_EQ(lobby.exitButtons, 1) << "F4 pressed before Alt";
    plat::injectInput(plat::InputEvent{
        plat::InputEvent::Kind::KeyUp, mainWnd.handle(), {}, 0, 0, plat::VK_LMENU});
}

}  // namespace
