#pragma once
#include <cstdint>

#include "core/display/ddraw_surface.h"
#include "platform/edit_control.h"

// The system colour of button faces, the edit's background until one is set.
inline constexpr COLORREF COLOR_BTNFACE_RGB = 0x00F0F0F0;

// An edit control with its own background and text colours (COLORREF values).
class CColorEdit {
public:
    CColorEdit();

    void Create(const plat::Rect& rect, bool visible);
    void SetTextColor(COLORREF color);
    void SetBkColor(COLORREF color);

    plat::EditControl& Control() { return m_Control; }
    const plat::EditControl& Control() const { return m_Control; }

private:
    plat::EditControl m_Control;
    COLORREF m_crBack = COLOR_BTNFACE_RGB;
    COLORREF m_crText = 0;
};
