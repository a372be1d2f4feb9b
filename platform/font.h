#pragma once
#include <string_view>

namespace plat {

// A font as the system's code sees it: it measures CP949 text exactly as the text layer draws
// it, so that shortening and wrapping match the picture.
class Font {
public:
    virtual ~Font() = default;
    // Width in pixels of the text drawn on one line.
    virtual int textWidth(std::string_view cp949) const = 0;
    // Height of one line in pixels.
    virtual int lineHeight() const = 0;
};

// A font whose every single-byte character is `cellWidth` pixels wide and every double-byte
// CP949 character twice that: for tests, and wherever no real font is loaded.
class FixedWidthFont final : public Font {
public:
    explicit FixedWidthFont(int cellWidth = 8, int lineHeight = 16)
        : m_cellWidth(cellWidth), m_lineHeight(lineHeight) {}
    int textWidth(std::string_view cp949) const override {
        return static_cast<int>(cp949.size()) * m_cellWidth;
    }
    int lineHeight() const override { return m_lineHeight; }

private:
    int m_cellWidth;
    int m_lineHeight;
};

}  // namespace plat
