/*
 * Converts text between CP949 and UTF-8 through iconv, and finds cut points in CP949 text that
 * keep its characters whole.
 */
#include "platform/encoding.h"

#include <iconv.h>

#include <cerrno>

namespace plat {
namespace {

std::string convert(std::string_view input, const char* to, const char* from, bool fromUtf8) {
    std::string output;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // Without a converter, keep the ASCII part readable.
        for (char c : input) output += (static_cast<unsigned char>(c) < 0x80) ? c : '?';
        return output;
    }
    // A first guess only: when it is too small, the loop below doubles it and resumes where iconv
    // stopped.
    output.resize(input.size() * 2 + 8);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    size_t used = 0;
    while (inLeft > 0) {
        // Recomputed on each pass, because a resize may have moved the buffer.
        char* out = output.data() + used;
        size_t outLeft = output.size() - used;
        size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
        used = output.size() - outLeft;
        if (rc != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            output.resize(output.size() * 2);
        } else {
            // An invalid or cut-off sequence: one '?' for its first byte, then go on.
            if (output.size() - used < 1) output.resize(output.size() + 16);
            // A four-byte emoji, which CP949 lacks, thus becomes one '?' and not four.
            output[used++] = '?';
            ++in;
            --inLeft;
            // The rest of a UTF-8 sequence belongs to the same '?'.
            while (fromUtf8 && inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80) {
                ++in;
                --inLeft;
            }
        }
    }
    iconv_close(cd);
    output.resize(used);
    return output;
}

}  // namespace

std::string cp949ToUtf8(std::string_view cp949) {
    return convert(cp949, "UTF-8", "CP949", false);
}

std::string utf8ToCp949(std::string_view utf8) {
    return convert(utf8, "CP949", "UTF-8", true);
}

size_t cp949Prefix(std::string_view cp949, size_t maxBytes) {
    size_t end = 0;
    while (end < cp949.size()) {
        size_t width =
            (isCp949Lead(static_cast<unsigned char>(cp949[end])) && end + 1 < cp949.size()) ? 2 : 1;
        // For the bytes B0 A1 41, a limit of 1 gives 0, since the first character needs two bytes;
        // a limit of 2 gives 2.
        if (end + width > maxBytes) break;
        end += width;
    }
    return end;
}

size_t cp949TextPrefix(std::string_view cp949, size_t maxBytes) {
    size_t cut = cp949Prefix(cp949, maxBytes);
    // "ab\r\n" with a limit of 3 would end after the CR, so the cut goes back to 2.
    if (cut > 0 && cut < cp949.size() && cp949[cut - 1] == '\r' && cp949[cut] == '\n') --cut;
    return cut;
}

}  // namespace plat
