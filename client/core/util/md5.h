#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The MD5 message digest (RFC 1321) of a text, as 32 upper-case hexadecimal digits.
class CMD5 {
public:
    struct Context {
        std::uint32_t state[4];
        std::uint32_t count[2];  // bits, low word first
        std::uint8_t buffer[64];
    };

    CMD5() = default;
    virtual ~CMD5() = default;

    // The digest of the text's bytes as they are (CP949), without a terminator.
    std::string GetMD5String(const std::string& text) const;

    static void Init(Context& context);
    static void Update(Context& context, const std::uint8_t* input, std::size_t length);
    // Writes the digest and wipes the context.
    static void Final(std::uint8_t digest[16], Context& context);

private:
    static void Transform(std::uint32_t state[4], const std::uint8_t block[64]);
    static void Encode(std::uint8_t* output, const std::uint32_t* input, std::size_t length);
    static void Decode(std::uint32_t* output, const std::uint8_t* input, std::size_t length);
};
