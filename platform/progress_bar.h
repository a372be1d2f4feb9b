#pragma once
#include <cstdint>

#include "platform/dialog_controls.h"

namespace plat {

// Messages of a progress bar, with the values the system's code sends.
// wParam unused, lParam: the minimum in the low word, the maximum in the high word (unsigned);
// returns the previous range packed the same way.
inline constexpr std::uint32_t PBM_SETRANGE = WM_USER + 1;
// wParam: the new position; returns the previous one.
inline constexpr std::uint32_t PBM_SETPOS = WM_USER + 2;
// lParam: the bar's COLORREF; returns the previous one.
inline constexpr std::uint32_t PBM_SETBARCOLOR = WM_USER + 9;

// A horizontal progress bar: the part of its rectangle from the left edge that stands for
// the position within the range is filled with the bar colour, the rest with the
// background colour.
class ProgressBar : public Control {
public:
    // Keeps the position inside the new range. A range whose maximum is not above its
    // minimum fills nothing.
    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // Clamped to the range; returns the previous position.
    int setPos(int position);
    int pos() const { return m_position; }
    // Returns the previous colour.
    ColorRef setBarColor(ColorRef color);
    ColorRef setBackgroundColor(ColorRef color);
    ColorRef barColor() const { return m_barColor; }
    ColorRef backgroundColor() const { return m_backgroundColor; }
    // Pixels from the left edge that are filled for the position, of a bar `width` wide.
    int filledWidth(int width) const;

    LResult windowProc(std::uint32_t message, WParam wParam, LParam lParam) override;

protected:
    void onPaint(Painter& painter) override;

private:
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
    ColorRef m_barColor = makeColorRef(0x33, 0x99, 0xFF);
    ColorRef m_backgroundColor = makeColorRef(0xF0, 0xF0, 0xF0);
};

}  // namespace plat
