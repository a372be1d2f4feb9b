/*
 * Feeds raw bytes to PacketIntake and checks the packets that come out. Feed adds bytes in pieces
 * of any size, and Next is then called until it has no whole packet left. A packet's first word is
 * its full length, header included, from 16 to 36864 bytes; any other length breaks the stream.
 */
#include "devserver/packet_intake.h"

#include <gtest/gtest.h>

#include <vector>

#include "wire_bytes.h"

namespace {

// Ends at the first result that is not a packet, so a broken stream looks the same here as one
// that waits for more bytes.
std::vector<ReceivedPacket> TakeAll(PacketIntake& intake) {
    std::vector<ReceivedPacket> packets;
    ReceivedPacket packet;
    while (intake.Next(packet) == PacketIntake::Result::Packet) packets.push_back(packet);
    return packets;
}

TEST(PacketIntake, PacketsSplitAnywhereComeOutWhole) {
    Bytes stream = PacketBytes(7, {1, 2, 3});
    Bytes second = PacketBytes(8, {});
    stream.insert(stream.end(), second.begin(), second.end());
    // The packets are 19 and 16 bytes long, so there are 36 cuts, in the header, in the body and
    // between the two. The first and last cut feed an empty piece.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        PacketIntake intake;
        intake.Feed(stream.data(), cut);
        // Taking packets between the two pieces shows that a half-received one is kept for the
        // second.
        std::vector<ReceivedPacket> packets = TakeAll(intake);
        intake.Feed(stream.data() + cut, stream.size() - cut);
        for (ReceivedPacket& p : TakeAll(intake)) packets.push_back(p);
        ASSERT_EQ(packets.size(), 2u) << cut;
        EXPECT_EQ(packets[0].id, 7u);
        EXPECT_EQ(packets[0].body, (std::vector<char>{1, 2, 3}));
        EXPECT_EQ(packets[1].id, 8u);
        EXPECT_TRUE(packets[1].body.empty());
    }
}

TEST(PacketIntake, TheLargestPacketIsTaken) {
    PacketIntake intake;
    // The limit of 36864 counts the 16-byte header, which leaves 36848 bytes for the body.
    Bytes largest = PacketBytes(9, Bytes(36864 - 16, 0x5A));
    intake.Feed(largest.data(), largest.size());
    std::vector<ReceivedPacket> packets = TakeAll(intake);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0].BodyLength(), 36864 - 16);
}

TEST(PacketIntake, ALengthOutsideTheFrameBreaksTheStreamForGood) {
    // 15 and 36865 lie just outside the range; 0x80000000 would be negative if read as a signed
    // number.
    for (std::uint32_t length : {0u, 4u, 15u, 36865u, 0x80000000u}) {
        PacketIntake intake;
        Bytes bytes = U32(length);
        // The length's four bytes are enough to break the stream; the rest of the header is not
        // waited for.
        intake.Feed(bytes.data(), bytes.size());
        ReceivedPacket packet;
        EXPECT_EQ(intake.Next(packet), PacketIntake::Result::Broken) << length;
        EXPECT_EQ(intake.BrokenLength(), length);
        // A good packet afterwards changes nothing, since after a wrong length there is no telling
        // where the next packet starts.
        Bytes good = PacketBytes(1, {});
        intake.Feed(good.data(), good.size());
        EXPECT_EQ(intake.Next(packet), PacketIntake::Result::Broken) << length;
    }
}

}  // namespace
