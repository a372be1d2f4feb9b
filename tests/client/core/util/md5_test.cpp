/*
 * Compares GetMD5String with known digests, and a digest fed in pieces with one fed at once. The
 * first way gives upper-case hex text, the second 16 raw bytes. A context has to go through Init
 * before its first Update, and again before it is reused after Final.
 */
#include "core/util/md5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {

TEST(MD5, KnownDigests) {
    // The padding adds one byte and an 8-byte length: 55 + 1 + 8 = 64 just fills a block, while 56
    // bytes spill into another.
    const std::pair<std::string, const char*> cases[] = {
        // The test suite of RFC 1321.
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
        // Around the padding: 56 bytes and more need a second block.
        {std::string(55, 'a'), "EF1772B6DFF9A122358552954AD0DF65"},
        {std::string(56, 'a'), "3B0C8AC703F828B04C6C197006D17218"},
        {std::string(63, 'a'), "B06521F39153D618550606BE297466D5"},
        {std::string(64, 'a'), "014842D480B571495A4A0363793F7367"},
        {std::string(65, 'a'), "C743A45E0D2E6A95CB859ADAE0248435"},
        // CP949 bytes are taken as they are.
        {"\xB8\xB8\xBF\xF8|1234|salt", "2AFA5D2C5FA224B9C9D853058CEDD869"},
    };
    const CMD5 md5;
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(md5.GetMD5String(text), digest) << text.size();
}

// Fed in pieces that straddle the block edges, the digest is the same.
TEST(MD5, UpdateInPieces) {
    const std::string text(200, 'x');
    CMD5::Context context;
    CMD5::Init(context);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // `at` moves by the old step before the next is computed. The steps run 1, 4, 13, 40, 50, 9,
    // 28, 14, 43, so the piece from 58 to 108 crosses the edge at 64. The last would reach 202,
    // and min cuts it to 41 bytes.
    for (std::size_t at = 0, step = 1; at < text.size(); at += step, step = step * 3 % 71 + 1)
        CMD5::Update(context, bytes + at, std::min(step, text.size() - at));
    std::uint8_t pieces[16];
    CMD5::Final(pieces, context);
    std::uint8_t whole[16];
    CMD5::Init(context);
    CMD5::Update(context, bytes, text.size());
    CMD5::Final(whole, context);
    EXPECT_EQ(0, std::memcmp(pieces, whole, 16));
}

}  // namespace
