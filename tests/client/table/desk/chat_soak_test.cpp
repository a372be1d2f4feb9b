// Random runs of chat records against the table's chat list, as the fuzzer feeds them.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "chat_record_soak.h"

namespace {

TEST(ChatRecordSoak, RandomRecordsKeepTheChatListInItsBounds) {
    std::mt19937 random(20261219);
    for (int run = 0; run < 40; ++run) {
        std::vector<std::uint8_t> bytes(2000);
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
        // Most records short enough to hold a whole head and some text.
        for (std::size_t at = 0; at + 3 < bytes.size(); at += 97) bytes[at + 2] = 0;
        ASSERT_TRUE(SoakChatRecords(bytes.data(), bytes.size())) << "run " << run;
    }
}

}  // namespace
