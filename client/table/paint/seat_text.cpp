#include "table/paint/seat_text.h"

#include <algorithm>
#include <cstring>

void AddSeatText(std::string_view text, const SeatTextBox& box, std::uint32_t color,
                 std::uint32_t format, int fontSize, bool bold, int style, std::uint32_t shadow) {
    if (gTextLayer == nullptr || text.empty()) return;
    // The layer keeps 255 bytes of a text; names and hand names are far shorter.
    char bounded[256];
    const std::size_t n = std::min(text.size(), sizeof(bounded) - 1);
    std::memcpy(bounded, text.data(), n);
    bounded[n] = 0;
    gTextLayer->AddText(bounded, box.x, box.y, box.width, box.height, color, format, fontSize, bold,
                        style, shadow, false);
}
