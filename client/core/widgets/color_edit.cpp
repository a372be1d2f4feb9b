/*
 * Keeps both colours as members, because the control takes them as a pair: changing one must send
 * the other along unchanged.
 */
#include "core/widgets/color_edit.h"

CColorEdit::CColorEdit() {
    m_Control.setColors(m_crText, m_crBack);
}

void CColorEdit::Create(const plat::Rect& rect, bool visible) {
    m_Control.setRect(rect);
    m_Control.show(visible);
}

void CColorEdit::SetTextColor(COLORREF color) {
    m_crText = color;
    m_Control.setColors(m_crText, m_crBack);
}

void CColorEdit::SetBkColor(COLORREF color) {
    m_crBack = color;
    m_Control.setColors(m_crText, m_crBack);
}
