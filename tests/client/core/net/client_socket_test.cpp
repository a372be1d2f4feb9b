/*
 * Drives CClientSocket against the other end of a connected pair, which plays the server with
 * hand-fed bytes. ReceivePacket collects what has arrived and returns 1 once a whole packet is
 * ready, which GetReceivePacket then shows until a later one replaces it; 0 means that there is
 * none. A bad length or a failed send takes the error path, which sets gScreenState to -1, shows
 * one message and, for a bad length, is checked to leave the socket disconnected.
 */
#include "core/net/client_socket.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/net/packet_ids.h"
#include "core_fixture.h"

namespace {

class ClientSocket : public CoreFixture {
protected:
    CClientSocket& socket() { return core.GetSocket(); }
};

Bytes Body(std::size_t n) {
    Bytes b(n);
    // The pattern starts at 1 and repeats only after 256 bytes, so a lost, doubled or shifted byte
    // shows in a comparison.
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return b;
}

TEST_F(ClientSocket, APacketSplitAtEveryOffsetIsHandedOverOnce) {
    Bytes packet = FramePacket(PID_GAME2C_NOTIFY_BET_HDM, Body(72));
    // The packet is 88 bytes long, 16 of header and 72 of body, so the early splits fall inside
    // the header, even inside the length itself.
    for (std::size_t split = 1; split < packet.size(); ++split) {
        SCOPED_TRACE(split);
        ServerSends(Bytes(packet.begin(), packet.begin() + static_cast<long>(split)));
        EXPECT_EQ(socket().ReceivePacket(), 0);
        ServerSends(Bytes(packet.begin() + static_cast<long>(split), packet.end()));
        ASSERT_EQ(socket().ReceivePacket(), 1);
        const CPacket& p = socket().GetReceivePacket();
        EXPECT_EQ(p.GetPacketId(), PID_GAME2C_NOTIFY_BET_HDM);
        // GetLength counts the body plus 8, not the full 16-byte header.
        EXPECT_EQ(p.GetLength(), 72 + 8);
        EXPECT_EQ(Bytes(p.GetBody(), p.GetBody() + 72), Body(72));
        EXPECT_EQ(socket().ReceivePacket(), 0);
    }
}

TEST_F(ClientSocket, TwoPacketsInOneSegmentComeOutOverTwoCallsAndAnEmptyBodyHasLength8) {
    Bytes both = FramePacket(PID_S2C_RESPOND_LOGIN, Body(8));
    Bytes second = FramePacket(PID_GAME2C_RESPOND_EXIT_CH);
    both.insert(both.end(), second.begin(), second.end());
    ServerSends(both);
    // Both packets are already waiting, but one call hands over one packet, so the first must be
    // read before the next call replaces it.
    ASSERT_EQ(socket().ReceivePacket(), 1);
    EXPECT_EQ(socket().GetReceivePacket().GetPacketId(), PID_S2C_RESPOND_LOGIN);
    ASSERT_EQ(socket().ReceivePacket(), 1);
    EXPECT_EQ(socket().GetReceivePacket().GetPacketId(), PID_GAME2C_RESPOND_EXIT_CH);
    EXPECT_EQ(socket().GetReceivePacket().GetLength(), 8);
    // What the first, longer body left behind reads as zeros.
    EXPECT_EQ(socket().GetReceivePacket().GetBody()[0], 0);
    EXPECT_EQ(socket().ReceivePacket(), 0);
}

TEST_F(ClientSocket, EveryBadTotalLengthTakesTheConnectionErrorPath) {
    // A total covers the 16-byte header and may reach 36864, so 15 and 36865 lie just outside. The
    // last value would be -1 if it were read as signed.
    for (std::uint32_t total : {0u, 4u, 15u, 36865u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(total);
        // The previous value ended the connection, so each one needs a new pair.
        NewConnection();
        gScreenState = 3;
        Bytes bytes = LittleEndian32(total);
        bytes.resize(64, 0xAB);
        ServerSends(bytes);
        EXPECT_EQ(socket().ReceivePacket(), 0);
        EXPECT_EQ(gScreenState, -1);
        EXPECT_EQ(shown,
                  std::vector<std::string>{"There are connection errors.\nThe game will end now."});
        EXPECT_FALSE(socket().IsConnected());
        // The error is shown once: later calls are silent.
        EXPECT_EQ(socket().ReceivePacket(), 0);
        EXPECT_EQ(socket().SendPacket(PID_C2S_NOTIFY_ALIVE, nullptr, 0), 0);
        EXPECT_EQ(shown.size(), 1u);
    }
}

TEST_F(ClientSocket, TheLargestPacketIsTaken) {
    Bytes packet = FramePacket(PID_GAME2C_RESPOND_WAITING_PLAYER, Body(36864 - 16));
    // The packet may be larger than the system's buffers, so it is written on a second thread
    // while this one reads. Otherwise the write could wait for a reader that never comes.
    std::thread writer([&] { ServerSends(packet); });
    int got = 0;
    for (int i = 0; i < 10000 && got == 0; ++i) {
        got = socket().ReceivePacket();
        if (got == 0) plat::sleepMs(1);
    }
    // The join comes before the assertion, because leaving the test with a running std::thread
    // would end the program.
    writer.join();
    ASSERT_EQ(got, 1);
    EXPECT_EQ(socket().GetReceivePacket().GetLength(), 36864 - 8);
}

TEST_F(ClientSocket, PartialSendsDeliverEveryByteOnce) {
    // Far more than the system buffers: the system takes the packet in pieces.
    server.setReceiveBufferSize(4096);
    Bytes body = Body(1 << 20);
    Bytes received;
    std::thread reader([&] {
        std::uint8_t buffer[512];
        // The reader takes at most 512 bytes at a time and pauses, so the sender keeps meeting
        // full buffers. It stops after the body and the 16-byte header, and received is compared
        // only after the join.
        while (received.size() < body.size() + 16) {
            std::ptrdiff_t n = server.receive(buffer, sizeof buffer);
            if (n <= 0) break;
            received.insert(received.end(), buffer, buffer + n);
            plat::sleepMs(1);
        }
    });
    EXPECT_EQ(
        socket().SendPacket(PID_C2GAME_REQUEST_REPORT, body.data(), static_cast<int>(body.size())),
        1);
    reader.join();
    EXPECT_EQ(received, FramePacket(PID_C2GAME_REQUEST_REPORT, body));
}

TEST_F(ClientSocket, ASendThatCannotGoOnEndsAfterTheTimeLimitInsteadOfSpinning) {
    gScreenState = 3;
    socket().SetSendStallLimit(100);
    Bytes body = Body(4 << 20);  // the server end never reads
    EXPECT_EQ(
        socket().SendPacket(PID_C2GAME_REQUEST_REPORT, body.data(), static_cast<int>(body.size())),
        0);
    EXPECT_EQ(gScreenState, -1);
    EXPECT_EQ(shown,
              std::vector<std::string>{"There are connection errors.\nThe game will end now."});
}

TEST_F(ClientSocket, SendBuildsTheHeaderAndZerosForANullBody) {
    // With a null body the length still counts, and five zero bytes follow the header. A negative
    // length is refused and nothing reaches the server.
    EXPECT_EQ(socket().SendPacket(PID_C2S_REQUEST_SERVER_ADDRESS, nullptr, 5), 1);
    EXPECT_EQ(ServerReceives(), FramePacket(PID_C2S_REQUEST_SERVER_ADDRESS, Bytes(5, 0)));
    EXPECT_EQ(socket().SendPacket(PID_C2S_REQUEST_EXIT, nullptr, -1), 0);
    EXPECT_TRUE(ServerReceives().empty());
}

TEST_F(ClientSocket, AClosedOrNeverConnectedSocketSendsNothingAndShowsNothing) {
    CClientSocket fresh;
    EXPECT_EQ(fresh.SendPacket(PID_C2S_REQUEST_EXIT, nullptr, 0), 0);
    EXPECT_EQ(fresh.ReceivePacket(), 0);
    EXPECT_EQ(fresh.Cleanup(), 1);

    // Half a packet, then a close: nothing of it survives into the next connection.
    ServerSends(Bytes{40, 0, 0});
    EXPECT_EQ(socket().ReceivePacket(), 0);
    EXPECT_EQ(socket().Close(), 1);
    EXPECT_FALSE(socket().IsConnected());
    EXPECT_EQ(socket().SendPacket(PID_C2S_REQUEST_EXIT, nullptr, 0), 0);
    plat::Socket clientEnd;
    // The pair also replaces the fixture's server end, and Attach takes over the client end, so
    // the same socket object starts a second connection.
    ASSERT_TRUE(plat::Socket::createPair(clientEnd, server));
    socket().Attach(std::move(clientEnd), mainWnd.handle());
    ServerSends(FramePacket(PID_S2C_RESPOND_LOGIN, Body(8)));
    ASSERT_EQ(socket().ReceivePacket(), 1);
    EXPECT_EQ(socket().GetReceivePacket().GetPacketId(), PID_S2C_RESPOND_LOGIN);
    EXPECT_TRUE(shown.empty());
}

TEST_F(ClientSocket, AResetConnectionEndsTheGame) {
    gScreenState = 3;
    server.close();
    EXPECT_EQ(socket().ReceivePacket(), 0);
    // A peer that is gone is a close (0 bytes), which the FD_CLOSE notice reports.
    EXPECT_EQ(gScreenState, 3);
    // Receiving left the state alone; it is the failing write to the closed peer that takes the
    // error path and shows the message.
    EXPECT_EQ(socket().SendPacket(PID_C2S_NOTIFY_ALIVE, nullptr, 0), 0);
    EXPECT_EQ(gScreenState, -1);
    EXPECT_EQ(shown,
              std::vector<std::string>{"There are connection errors.\nThe game will end now."});
}

}  // namespace
