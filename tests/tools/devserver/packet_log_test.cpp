/*
 * Checks the packet log's text, first the single line that PacketLog::Line makes and then a file
 * written through Open, Received and Sent. A line is direction, account, id, body in hex and body
 * length, separated by spaces. The login request is the special case: its password is blanked
 * before it is written.
 */
#include "devserver/packet_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "temp_folder.h"
#include "wire_bytes.h"

namespace {

TEST(PacketLog, ALineHoldsDirectionAccountIdTheBodyInHexAndItsLength) {
    // Zero bytes are written like any others, so the hex always has two digits for each byte of
    // the length.
    const Bytes chat = {0x00, 0x00, 0x00, 0x00, 'h', 'i', 0x00};
    EXPECT_EQ(PacketLog::Line("in", "alice", 6000008, chat.data(), chat.size()),
              "in alice 6000008 00000000686900 7\n");
    const Bytes refusal = {0x08, 0x8d, 0x5b, 0x00, 0xb9, 0xff, 0xff, 0xff};
    EXPECT_EQ(PacketLog::Line("out", "bob", 6100000, refusal.data(), refusal.size()),
              "out bob 6100000 088d5b00b9ffffff 8\n");
    // An empty account and an empty body each become a dash, which keeps the number of words in a
    // line at five.
    EXPECT_EQ(PacketLog::Line("in", "", 9000005, nullptr, 0), "in - 9000005 - 0\n");
    // The account stays one word.
    EXPECT_EQ(PacketLog::Line("out", "a b\n", 1, nullptr, 0), "out a?b? 1 - 0\n");
}

TEST(PacketLog, TheFileHasEveryPacketAndNoPassword) {
    TempFolder folder;
    const std::string path = (folder.path() / "packets").string();
    {
        // The log is destroyed at the end of this block, before the file is read, so the check
        // does not depend on when lines are flushed.
        PacketLog log;
        ASSERT_TRUE(log.Open(path));
        const Bytes login = LoginBody("alice", "hunter2");
        log.Received("", kLoginRequest, login.data(), login.size());
        // A short login request shows none of the password either.
        log.Received("", kLoginRequest, login.data(), 40);
        const Bytes code = {1, 0, 0, 0, 1, 0, 0, 0};
        log.Sent("alice", kLoginAnswer, code.data(), code.size());
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The expected bytes are a login with an empty password: the real one must be blanked in
    // place, with the length unchanged.
    Bytes masked = LoginBody("alice", "");
    std::string hex;
    // Unsigned, because a negative char would give a negative index after the shift.
    for (unsigned char byte : masked) {
        static constexpr char kDigits[] = "0123456789abcdef";
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    // The second request was cut to 40 bytes, hence the first 80 hex digits of the same masked
    // body.
    EXPECT_EQ(text.str(), "in - 1100000 " + hex + " " + std::to_string(masked.size()) +
                              "\nin - 1100000 " + hex.substr(0, 80) +
                              " 40\nout alice 1000000 0100000001000000 8\n");
    EXPECT_EQ(text.str().find("68756e74657232"), std::string::npos) << "hunter2 in hex";
}

TEST(PacketLog, AFolderThatIsNoFileCannotBeOpened) {
    TempFolder folder;
    PacketLog log;
    // Opening does not create the missing parent folder.
    EXPECT_FALSE(log.Open((folder.path() / "missing" / "packets").string()));
    EXPECT_FALSE(log.IsOpen());
}

}  // namespace
