#pragma once
#include <cstring>
#include <string_view>

#include "platform/encoding.h"

// A text of a fixed wire field (which may lack its NUL), cut to at most `maxBytes` and never
// inside a double-byte character: a lead byte whose second byte was cut off is dropped.
inline std::string_view WholeFieldText(const char* field, std::size_t fieldSize,
                                       std::size_t maxBytes) {
    const std::string_view text(field, strnlen(field, fieldSize));
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t width = plat::isCp949Lead(static_cast<unsigned char>(text[end])) ? 2 : 1;
        if (end + width > text.size() || end + width > maxBytes) break;
        end += width;
    }
    return text.substr(0, end);
}
