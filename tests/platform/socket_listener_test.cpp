/*
 * Exercises listening, accepting and polling over real loopback connections. The fixture listens,
 * connects a client, waits until the listener is readable and then accepts, so its tests start
 * with both ends open. Polling follows one pattern: add sockets with the events wanted, wait, then
 * ask by the index that add returned.
 */
#include "platform/socket_listener.h"

#include <gtest/gtest.h>

#include "platform/socket_poll.h"

namespace {

// An upper bound for a wait, which ends as soon as an entry is ready.
constexpr int kPatienceMs = 10000;

// A listener on a port the system chose, a client connected to it and the accepted end.
class LoopbackPair : public testing::Test {
protected:
    void SetUp() override {
        // Port 0 lets the system choose a free port, which port() then reports for the client.
        ASSERT_TRUE(listener.listenLoopback(0));
        ASSERT_NE(listener.port(), 0);
        client = plat::Socket::createTcp();
        ASSERT_TRUE(client.connect("127.0.0.1", listener.port()));
        plat::SocketPoll poll;
        poll.add(listener);
        // Accepting does not wait for a client, so the poll has to see the connection first.
        ASSERT_EQ(poll.wait(kPatienceMs), 1);
        ASSERT_TRUE(poll.readable(0));
        accepted = listener.accept();
        ASSERT_TRUE(accepted.valid());
    }

    plat::SocketListener listener;
    plat::Socket client;
    plat::Socket accepted;
};

TEST_F(LoopbackPair, AcceptHandsOutOneNonBlockingConnectionPerClient) {
    EXPECT_FALSE(listener.accept().valid()) << "no second client waits";
    char byte;
    // With nothing sent yet, a blocking socket would hang here.
    EXPECT_EQ(accepted.receive(&byte, 1), -1);
    EXPECT_EQ(accepted.lastError(), plat::SocketError::WouldBlock);
    EXPECT_EQ(client.send("hi", 2), 2);
    plat::SocketPoll poll;
    std::size_t index = poll.add(accepted, plat::SocketPoll::kReadable);
    ASSERT_EQ(poll.wait(kPatienceMs), 1);
    EXPECT_TRUE(poll.readable(index));
    char text[2];
    EXPECT_EQ(accepted.receive(text, 2), 2);
    EXPECT_EQ(std::string(text, 2), "hi");
}

TEST_F(LoopbackPair, PollAnswersEachEntryByItsIndex) {
    plat::SocketPoll poll;
    std::size_t quiet = poll.add(accepted, plat::SocketPoll::kReadable);
    std::size_t sending = poll.add(client, plat::SocketPoll::kWritable);
    // Nothing was sent to the accepted end, while the client has room to send, so one entry of two
    // is ready.
    ASSERT_EQ(poll.wait(kPatienceMs), 1);
    EXPECT_FALSE(poll.readable(quiet));
    EXPECT_FALSE(poll.writable(quiet));
    EXPECT_TRUE(poll.writable(sending));
    EXPECT_FALSE(poll.readable(sending));
    EXPECT_FALSE(poll.readable(7)) << "an index never added";
    // Readiness is a state, not an event: a second look without waiting finds the client writable
    // again.
    EXPECT_EQ(poll.wait(0), 1);
    poll.clear();
    EXPECT_EQ(poll.size(), 0u);
}

TEST_F(LoopbackPair, AClosedPeerReadsAsReadableAndThenAsTheEnd) {
    client.close();
    plat::SocketPoll poll;
    poll.add(accepted, plat::SocketPoll::kReadable);
    ASSERT_EQ(poll.wait(kPatienceMs), 1);
    EXPECT_TRUE(poll.readable(0));
    char byte;
    // Zero bytes mean the peer has closed, unlike the -1 of a socket with no data yet.
    EXPECT_EQ(accepted.receive(&byte, 1), 0);
}

TEST(SocketListener, APortInUseIsRefusedAndClosingFreesIt) {
    plat::SocketListener first;
    ASSERT_TRUE(first.listenLoopback(0));
    const std::uint16_t port = first.port();
    plat::SocketListener second;
    EXPECT_FALSE(second.listenLoopback(port));
    EXPECT_NE(second.lastErrorNumber(), 0);
    EXPECT_FALSE(second.valid());
    EXPECT_TRUE(first.close());
    EXPECT_EQ(first.port(), 0);
    // The listener that was refused can be used again once the port is free.
    EXPECT_TRUE(second.listenLoopback(port));
    EXPECT_EQ(second.port(), port);
}

}  // namespace
