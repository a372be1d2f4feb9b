/*
 * Computes the MD5 digest of a string and returns it as 32 upper-case hex digits. GetMD5String
 * runs Init, Update and Final in that order on a local Context, so calls share no state. Update
 * gathers bytes into 64-byte blocks and Transform mixes each block into the four state words.
 * Final pads through Update as well, then writes the state out.
 */
#include "core/util/md5.h"

#include <cstdio>
#include <cstring>

namespace {

// The integer part of 2^32 * |sin(i + 1)|, for step i.
constexpr std::uint32_t SINES[64] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};

// One row per round; the column is the step modulo 4.
constexpr int SHIFT[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// n must be 1 to 31, since a shift by 32 is undefined; the SHIFT values lie between 4 and 23.
std::uint32_t RotateLeft(std::uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

}  // namespace

std::string CMD5::GetMD5String(const std::string& text) const {
    Context context;
    Init(context);
    Update(context, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    std::uint8_t digest[16];
    Final(digest, context);
    char hex[33];
    // Each call writes two digits and a terminator that the next call overwrites; the last
    // terminator lands in hex[32].
    for (int i = 0; i < 16; ++i) std::snprintf(hex + 2 * i, 3, "%02X", digest[i]);
    return std::string(hex, 32);
}

void CMD5::Init(Context& context) {
    context.count[0] = context.count[1] = 0;
    context.state[0] = 0x67452301;
    context.state[1] = 0xEFCDAB89;
    context.state[2] = 0x98BADCFE;
    context.state[3] = 0x10325476;
}

void CMD5::Update(Context& context, const std::uint8_t* input, std::size_t length) {
    // The bytes already waiting in the buffer, taken from the bit count before this call adds to
    // it.
    std::size_t index = (context.count[0] >> 3) & 0x3F;
    // Both halves are joined so that a carry out of the low word reaches the high one.
    const std::uint64_t bits =
        (static_cast<std::uint64_t>(context.count[1]) << 32 | context.count[0]) +
        (static_cast<std::uint64_t>(length) << 3);
    context.count[0] = static_cast<std::uint32_t>(bits);
    context.count[1] = static_cast<std::uint32_t>(bits >> 32);

    std::size_t i = 0;
    const std::size_t partLength = 64 - index;
    // With 10 bytes waiting and 150 new ones, 54 complete the first block, 64 go straight from the
    // input and the last 32 wait in the buffer.
    if (length >= partLength) {
        std::memcpy(context.buffer + index, input, partLength);
        Transform(context.state, context.buffer);
        for (i = partLength; i + 63 < length; i += 64) Transform(context.state, input + i);
        index = 0;
    }
    std::memcpy(context.buffer + index, input + i, length - i);
}

void CMD5::Final(std::uint8_t digest[16], Context& context) {
    std::uint8_t bits[8];
    // Saved before the padding, because Update would count the padding bits too.
    Encode(bits, context.count, 8);
    // Pad with 0x80 and zeros to 56 bytes modulo 64, then the bit count.
    static const std::uint8_t PADDING[64] = {0x80};
    const std::size_t index = (context.count[0] >> 3) & 0x3F;
    // The count needs 8 bytes at the end of a block. After 3 bytes 53 are padded, making 56; after
    // 60 there is no room left, so 60 are padded into a second block, making 120.
    Update(context, PADDING, index < 56 ? 56 - index : 120 - index);
    Update(context, bits, 8);
    Encode(digest, context.state, 16);
    // The context is wiped, so it needs Init before another use.
    std::memset(&context, 0, sizeof context);
}

void CMD5::Transform(std::uint32_t state[4], const std::uint8_t block[64]) {
    std::uint32_t x[16];
    Decode(x, block, 64);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        std::uint32_t f;
        int word;
        switch (round) {
            case 0:
                f = (b & c) | (~b & d);
                word = i;
                break;
            case 1:
                f = (b & d) | (c & ~d);
                // Each round visits all 16 words in its own order; this one starts with words 1, 6
                // and 11 at steps 16, 17 and 18.
                word = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                word = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                word = (7 * i) % 16;
                break;
        }
        // The sums rely on unsigned wrap-around modulo 2^32.
        const std::uint32_t next = b + RotateLeft(a + f + SINES[i] + x[word], SHIFT[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // Adding to the old state, not replacing it, chains this block to the ones before.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    std::memset(x, 0, sizeof x);
}

// Writes words low byte first on any host: 0x67452301 becomes 01 23 45 67. The length is in bytes
// and must be a multiple of 4.
void CMD5::Encode(std::uint8_t* output, const std::uint32_t* input, std::size_t length) {
    for (std::size_t i = 0, j = 0; j < length; ++i, j += 4) {
        output[j] = static_cast<std::uint8_t>(input[i]);
        output[j + 1] = static_cast<std::uint8_t>(input[i] >> 8);
        output[j + 2] = static_cast<std::uint8_t>(input[i] >> 16);
        output[j + 3] = static_cast<std::uint8_t>(input[i] >> 24);
    }
}

// The inverse of Encode, with the same rule for length. Going byte by byte lets Transform take
// blocks at any address in the input.
void CMD5::Decode(std::uint32_t* output, const std::uint8_t* input, std::size_t length) {
    for (std::size_t i = 0, j = 0; j < length; ++i, j += 4)
        output[i] = static_cast<std::uint32_t>(input[j]) |
                    static_cast<std::uint32_t>(input[j + 1]) << 8 |
                    static_cast<std::uint32_t>(input[j + 2]) << 16 |
                    static_cast<std::uint32_t>(input[j + 3]) << 24;
}
