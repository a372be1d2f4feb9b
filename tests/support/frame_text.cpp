/*
 * Loads frame dumps and searches them for a text. The search draws the text once on a scratch
 * surface and splits its box into glyph points and gap points. It then holds both lists against
 * the frame at each position, so the font has to draw the same pixels as the program did.
 */
#include "frame_text.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/rect.h"
#include "platform/surface.h"

std::optional<plat::DecodedImage> ReadFrameDump(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return plat::decodeBmp(bytes);
}

std::optional<plat::Point> FindText(const plat::DecodedImage& frame, const plat::Rect& region,
                                    std::string_view cp949, const plat::RasterFont& font,
                                    std::uint32_t rgb) {
    const int width = font.textWidth(cp949);
    const int height = font.lineHeight();
    plat::Surface ink;
    if (width <= 0 || height <= 0 || !ink.create(width, height, 32)) return std::nullopt;
    // The colour 1 only has to differ from 0, which marks a gap below.
    font.drawLine(ink, 0, 0, cp949, 1, ink.bounds());
    std::vector<plat::Point> glyph;
    std::vector<plat::Point> gaps;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) (ink.pixel(x, y) != 0 ? glyph : gaps).push_back({x, y});
    }
    if (glyph.empty()) return std::nullopt;

    // Clipping to the frame keeps each index computed by `at` inside the pixel array.
    const plat::Rect area = plat::intersect(region, {0, 0, frame.width, frame.height});
    const auto at = [&frame](int x, int y) {
        return frame.pixels[static_cast<std::size_t>(y) * frame.width + x] & 0xFFFFFFu;
    };
    // With `ink` true each point must have the colour, with false none may have it.
    const auto all = [&](int left, int top, const std::vector<plat::Point>& points, bool ink) {
        for (const plat::Point& p : points) {
            if ((at(left + p.x, top + p.y) == rgb) != ink) return false;
        }
        return true;
    };
    // Only places where the whole box fits are tried.
    for (int top = area.top; top + height <= area.bottom; ++top) {
        // With left 10, right 50 and a width of 30, the tried columns are 10 to 20.
        for (int left = area.left; left + width <= area.right; ++left) {
            if (all(left, top, glyph, true) && all(left, top, gaps, false)) {
                return plat::Point{left, top};
            }
        }
    }
    return std::nullopt;
}
