/*
 * Moves the alpha by 25 a call and clamps it: from 128 it reaches 253 after five calls and 255
 * with the sixth.
 */
#include "table/paint/panel_alpha.h"

#include <algorithm>

void CPanelAlpha::UpdatePanelAlpha(bool pointerOnOwnCards) {
    m_nAlpha = std::clamp(m_nAlpha + (pointerOnOwnCards ? kStep : -kStep), kMin, kMax);
}
