#pragma once
#include <cstdint>
#include <string_view>

#include "platform/font.h"
#include "platform/surface.h"

namespace plat {

// A font that also draws: glyphs are solid pixels of one colour (no anti-aliasing), so that a
// colour-keyed surface keeps clean edges. Drawing and measuring use the same glyphs.
class RasterFont : public Font {
public:
    // Draws one line of CP949 text with its top-left corner at (x, y); only pixels inside clip
    // (and inside the target) change.
    virtual void drawLine(Surface& target, int x, int y, std::string_view cp949,
                          std::uint32_t pixel, const Rect& clip) const = 0;
};

// The measuring fake of font.h that also draws: each single-byte character but the blank is a
// solid cell, each double-byte CP949 character a cell twice as wide. For tests.
class FixedWidthRasterFont final : public RasterFont {
public:
    explicit FixedWidthRasterFont(int cellWidth = 8, int lineHeight = 16)
        : m_cellWidth(cellWidth), m_lineHeight(lineHeight) {}
    int textWidth(std::string_view cp949) const override {
        return static_cast<int>(cp949.size()) * m_cellWidth;
    }
    int lineHeight() const override { return m_lineHeight; }
    void drawLine(Surface& target, int x, int y, std::string_view cp949, std::uint32_t pixel,
                  const Rect& clip) const override;

private:
    int m_cellWidth;
    int m_lineHeight;
};

}  // namespace plat
