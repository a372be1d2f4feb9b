/*
 * Keeps entries packed from the front with nulls behind them, so the first null gives both the
 * slot for Add and the count.
 */
#include "table/desk/drawable_registry.h"

#include <algorithm>

#include "core/widgets/ui_window.h"

bool CDrawableRegistry::Add(CUIWindow* window) {
    if (window == nullptr || Contains(window)) return false;
    auto free = std::find(m_Slots.begin(), m_Slots.end(), nullptr);
    if (free == m_Slots.end()) return false;
    *free = window;
    return true;
}

bool CDrawableRegistry::Remove(CUIWindow* window) {
    if (window == nullptr) return false;
    auto found = std::find(m_Slots.begin(), m_Slots.end(), window);
    if (found == m_Slots.end()) return false;
    // In a full registry the last entry stands twice after this shift; unless the back slot is
    // cleared, DeleteAll would delete it twice.
    std::move(found + 1, m_Slots.end(), found);
    m_Slots.back() = nullptr;
    return true;
}

bool CDrawableRegistry::Contains(const CUIWindow* window) const {
    // Null is refused first because a search for it would match an empty slot.
    return window != nullptr && std::find(m_Slots.begin(), m_Slots.end(), window) != m_Slots.end();
}

void CDrawableRegistry::DeleteAll() {
    for (CUIWindow*& w : m_Slots) {
        delete w;
        w = nullptr;
    }
}

int CDrawableRegistry::GetCount() const {
    return static_cast<int>(std::find(m_Slots.begin(), m_Slots.end(), nullptr) - m_Slots.begin());
}
