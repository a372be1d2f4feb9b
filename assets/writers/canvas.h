#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/rect.h"

// Pure blue: the transparent colour of every sprite picture.
inline constexpr std::uint32_t ASSET_TRANSPARENT = 0xFF0000FF;

// A small drawing surface for the project's own art: pixels 0xAARRGGBB, rows top-down.
class AssetCanvas {
public:
    AssetCanvas(int width, int height, std::uint32_t argb = ASSET_TRANSPARENT);

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::uint32_t at(int x, int y) const;
    void set(int x, int y, std::uint32_t argb);

    void fill(std::uint32_t argb);
    void fillRect(const plat::Rect& rect, std::uint32_t argb);
    // A frame of the given thickness just inside the rectangle.
    void frameRect(const plat::Rect& rect, std::uint32_t argb, int thickness = 1);
    void fillEllipse(const plat::Rect& box, std::uint32_t argb);
    void line(int x0, int y0, int x1, int y1, std::uint32_t argb);
    // A vertical blend from top to bottom colour over the rectangle.
    void gradient(const plat::Rect& rect, std::uint32_t top, std::uint32_t bottom);
    // A CP949 label in the desktop's sans font, cell height in pixels, top-left at (x, y).
    // False when no font could be loaded (the picture then has no label).
    bool label(std::string_view cp949, int x, int y, std::uint32_t argb, int height = 12,
               bool bold = false);
    // The same, centred in the box.
    bool centredLabel(std::string_view cp949, const plat::Rect& box, std::uint32_t argb,
                      int height = 12, bool bold = false);
    // A copy of a part of the canvas.
    AssetCanvas crop(const plat::Rect& rect) const;
    // Copies every pixel of the picture, transparent ones too, with its corner at (x, y).
    void paste(const AssetCanvas& picture, int x, int y);

    const std::vector<std::uint32_t>& pixels() const { return m_pixels; }

private:
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
};
