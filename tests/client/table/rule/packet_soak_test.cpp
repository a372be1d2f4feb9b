// Mangled table packets never take the rule outside its tables: the hand's own packets with
// bytes changed at random, in random order, played out frame by frame.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "table_packet_soak.h"

namespace {

// The framing is one byte for the id index, two bytes for the body length with the low byte first,
// then the body.
std::vector<std::uint8_t> Packet(std::uint8_t idIndex, const Body& body) {
    std::vector<std::uint8_t> bytes = {idIndex, static_cast<std::uint8_t>(body.size()),
                                       static_cast<std::uint8_t>(body.size() >> 8)};
    bytes.insert(bytes.end(), body.vec().begin(), body.vec().end());
    return bytes;
}

TEST(TablePacketSoak, MangledHandPacketsArePlayedOutOrDropped) {
    const std::vector<std::vector<std::uint8_t>> hand = {
        Packet(1, golden::Start(1, 14, {1, 2, 3}, 1, 2, 3)),
        Packet(2, golden::BetStart(2)),
        Packet(4, golden::BetNotice({2, 3, 2, 1, 2008, 200, 200, 800})),
        Packet(4, golden::BetNotice({3, 1, 2, 2, 2008, 400, 200, 800})),
        Packet(4, golden::BetNotice({1, 2, 2, 0, 2007, 9700, 9300, 9700})),
        Packet(3, golden::Pot(2, {5, 18, 31}, 400, 2, 1200)),
        Packet(5,
               golden::Result({{}, {1, 2}, {14, 15}, {27, 28}}, {40, 41, 42, 5, 6}, {1, 2}, true)),
        Packet(9, golden::Result({{}, {1, 2}, {14, 15}, {27, 28}}, {40, 41, 42, 5, 6}, {3}, true,
                                 260)),
        Packet(8, Body(4).I32(0, 4)),
        Packet(0, golden::Status({{1, 11, "a", 1}, {3, 13, "me", 5}}, 0x14, 1)),
    };
    // The seed is fixed and the generator's sequence is set by the standard, so a failing run
    // number can be played again.
    std::mt19937 random(20261219);
    for (int run = 0; run < 200; ++run) {
        std::vector<std::uint8_t> input;
        // Packets are drawn with repetition, so a result may come before its start, twice or not
        // at all.
        for (int n = 0; n < 12; ++n) {
            std::vector<std::uint8_t> p = hand[random() % hand.size()];
            // Up to three bytes of the copy change. The offset of 3 spares the header, so the
            // lengths stay right and the packets behind are still cut at the proper place. A
            // packet with an empty body in the list would make this a modulo by zero.
            for (int flips = random() % 4; flips > 0; --flips)
                p[3 + random() % (p.size() - 3)] = random();
            input.insert(input.end(), p.begin(), p.end());
        }
        EXPECT_TRUE(SoakTablePackets(input.data(), input.size())) << run;
    }
}

TEST(TablePacketSoak, RandomBytesAreDropped) {
    std::mt19937 random(7);
    for (int run = 0; run < 60; ++run) {
        // Here the header bytes are random too, so a length field can claim up to 65535 bytes
        // while the whole input has at most 2399.
        std::vector<std::uint8_t> input(400 + random() % 2000);
        for (std::uint8_t& b : input) b = random();
        EXPECT_TRUE(SoakTablePackets(input.data(), input.size())) << run;
    }
}

}  // namespace
