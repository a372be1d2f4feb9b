/*
 * Checks sockets whose readiness is announced as window messages. The fixture connects a pair and
 * registers the client for read and close notices; the tests then act on the server end and
 * collect what reaches the queue. A read notice is sent once and then held back until the program
 * receives or registers again, so the order of sends, receives and registrations decides each
 * expected list. The last tests cover plain error results without the queue.
 */
#include "platform/socket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/window.h"

namespace {

// Message numbers from WM_USER up are left to the program, so this one does not meet a system
// message.
constexpr std::uint32_t kNotice = plat::WM_USER + 1;

struct NoticeTarget : plat::MessageTarget {};

class SocketNotices : public testing::Test {
protected:
    void SetUp() override {
        // The queue is shared by the whole process, so messages left by an earlier test are
        // dropped first.
        plat::resetMessageQueue();
        ASSERT_TRUE(plat::Socket::createPair(client, server));
        ASSERT_TRUE(client.selectAsync(target.handle(), kNotice, plat::FD_READ | plat::FD_CLOSE));
    }
    void TearDown() override { plat::resetMessageQueue(); }

    // The events of every notice that has come, after letting the sources look a few times.
    std::vector<std::uint32_t> Notices() {
        std::vector<std::uint32_t> events;
        plat::Message m;
        // Peeking is what lets the sockets be looked at, and one empty answer does not prove that
        // nothing will come. Five rounds also give a wrongly repeated notice the chance to show
        // up.
        for (int i = 0; i < 5; ++i) {
            while (plat::peekMessage(m, true)) {
                EXPECT_EQ(m.window, target.handle());
                EXPECT_EQ(m.message, kNotice);
                EXPECT_EQ(m.wParam, client.id());
                events.push_back(plat::socketNoticeEvent(m.lParam));
            }
        }
        return events;
    }
    void Send(const char* text) { ASSERT_GT(server.send(text, std::strlen(text)), 0); }

    NoticeTarget target;
    plat::Socket client;
    plat::Socket server;
};

using Events = std::vector<std::uint32_t>;

TEST_F(SocketNotices, OneReadableNoticeUntilTheNextReceive) {
    EXPECT_EQ(Notices(), Events{});
    Send("abcdef");
    EXPECT_EQ(Notices(), Events{plat::FD_READ});
    Send("more");
    // The first notice has not been answered by a receive, so more data stays silent.
    EXPECT_EQ(Notices(), Events{});
    char buffer[2];
    EXPECT_EQ(client.receive(buffer, sizeof buffer), 2);
    // Data is still waiting: the receive call allows the next notice.
    EXPECT_EQ(Notices(), Events{plat::FD_READ});
    char rest[64];
    // Ten bytes were sent and two taken, so this empties the socket and no further notice is due.
    EXPECT_EQ(client.receive(rest, sizeof rest), 8);
    EXPECT_EQ(Notices(), Events{});
}

TEST_F(SocketNotices, ANewRegistrationAnnouncesDataAlreadyWaiting) {
    Send("x");
    EXPECT_EQ(Notices(), Events{plat::FD_READ});
    EXPECT_EQ(Notices(), Events{});
    ASSERT_TRUE(client.selectAsync(target.handle(), kNotice, plat::FD_READ | plat::FD_CLOSE));
    EXPECT_EQ(Notices(), Events{plat::FD_READ});
}

TEST_F(SocketNotices, OneClosedNoticeAfterTheDataIsRead) {
    Send("bye");
    server.close();
    // The close is held back while data is unread; otherwise a program that stops at the close
    // would lose "bye".
    EXPECT_EQ(Notices(), Events{plat::FD_READ});
    char buffer[16];
    EXPECT_EQ(client.receive(buffer, sizeof buffer), 3);
    EXPECT_EQ(Notices(), Events{plat::FD_CLOSE});
    EXPECT_EQ(client.receive(buffer, sizeof buffer), 0);
    EXPECT_EQ(Notices(), Events{});
}

// A modal loop may take a notice without handing it on; registering again must tell of the
// close, or the connection's loss would go unnoticed.
TEST_F(SocketNotices, ANewRegistrationAnnouncesAClosePassedUnnoticed) {
    server.close();
    EXPECT_EQ(Notices(), Events{plat::FD_CLOSE});
    ASSERT_TRUE(client.selectAsync(target.handle(), kNotice, plat::FD_READ | plat::FD_CLOSE));
    EXPECT_EQ(Notices(), Events{plat::FD_CLOSE});
    EXPECT_EQ(Notices(), Events{});
}

TEST_F(SocketNotices, CancellingOrClosingStopsTheNotices) {
    // Registering for no events cancels the earlier registration.
    ASSERT_TRUE(client.selectAsync(target.handle(), 0, 0));
    Send("x");
    EXPECT_EQ(Notices(), Events{});
    ASSERT_TRUE(client.selectAsync(target.handle(), kNotice, plat::FD_READ));
    // The "x" is still unread and due to be announced, but closing comes before the queue is
    // looked at.
    client.close();
    EXPECT_EQ(Notices(), Events{});
    // The socket is already closed, which the second call reports as false.
    EXPECT_FALSE(client.close());
}

TEST(Socket, WouldBlockIsReportedAndNothingRaisesSigpipe) {
    plat::Socket a, b;
    ASSERT_TRUE(plat::Socket::createPair(a, b));
    ASSERT_TRUE(a.setNonBlocking(true));
    char byte;
    EXPECT_EQ(a.receive(&byte, 1), -1);
    EXPECT_EQ(a.lastError(), plat::SocketError::WouldBlock);
    b.close();
    // Writing to a closed peer raises SIGPIPE by default, which would end the test program; here
    // it has to come back as an ordinary error.
    EXPECT_EQ(a.send("x", 1), -1);
    EXPECT_EQ(a.lastError(), plat::SocketError::Other);
}

TEST(Socket, ConnectRefusesWhatIsNotADottedAddressAndAClosedPort) {
    plat::Socket s = plat::Socket::createTcp();
    EXPECT_FALSE(s.connect("not an address", 8500));
    plat::Socket t = plat::Socket::createTcp();
    // Port 1 on the loopback is not listening in the test environment.
    EXPECT_FALSE(t.connect("127.0.0.1", 1, 2000));
}

}  // namespace
