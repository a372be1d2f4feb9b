/*
 * Checks an address and hands it to the desktop's opener as a separate argument. The check works
 * on the CP949 bytes as given, before their conversion to UTF-8; a refused address goes to the
 * trace only.
 */
#include "platform/open_url.h"

#include <string>

#include "platform/encoding.h"
#include "platform/spawn.h"
#include "platform/trace.h"

namespace plat {
namespace {

constexpr size_t kTracedAddressBytes = 200;

bool isControl(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and Korean text
    // would count as control characters.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

bool startsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (size_t i = 0; i < lowerPrefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerPrefix[i]) return false;
    }
    return true;
}

// A refused address may come from a settings file: shown bounded and without control bytes.
std::string printable(std::string_view text) {
    std::string shown(text.substr(0, kTracedAddressBytes));
    for (char& c : shown) {
        if (isControl(c)) c = '?';
    }
    return shown;
}

}  // namespace

bool isWebAddress(std::string_view url) {
    for (char c : url) {
        if (isControl(c)) return false;
    }
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(url, scheme)) return url.size() > scheme.size();
    }
    return false;
}

bool openUrl(std::string_view cp949Url) {
    if (!isWebAddress(cp949Url)) {
        trace("open url: refused \"%s\"", printable(cp949Url).c_str());
        return false;
    }
    return spawnProgram("xdg-open", {cp949ToUtf8(cp949Url)});
}

}  // namespace plat
