#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/display/text_layer.h"
#include "platform/draw_text.h"

// The seat layers' texts: a box, a colour, an alignment (plat::DT_LEFT, DT_CENTER, DT_RIGHT),
// a font size and weight, and by default the shadow every table text has.
struct SeatTextBox {
    int x;
    int y;
    int width;
    int height;
};

inline constexpr std::uint32_t kSeatTextShadow = 0xFF101010;
inline constexpr std::uint32_t kSeatTextWhite = 0xFFFFFFFF;

void AddSeatText(std::string_view text, const SeatTextBox& box, std::uint32_t color,
                 std::uint32_t format, int fontSize, bool bold, int style = TEXT_STYLE_SHADOW,
                 std::uint32_t shadow = kSeatTextShadow);

// A text field of the records, up to its NUL or its end.
template <std::size_t N>
std::string_view BoundedText(const char (&field)[N]) {
    return {field, strnlen(field, N)};
}
