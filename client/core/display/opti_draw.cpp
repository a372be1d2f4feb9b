/*
 * Matches each drawn item against those of the frame before, so that only changed places of the
 * screen are marked for redrawing. AddItem strikes matched items off the previous list, and
 * EndFrame marks what is left there as gone, so it must follow the frame's last AddItem. The dirty
 * list outlives EndFrame until ClearDirtyRects empties it.
 */
#include "core/display/opti_draw.h"

#include <algorithm>

#include "core/app/screen_size.h"
#include "platform/trace.h"

COptiDraw::COptiDraw() = default;

bool COptiDraw::AddItem(std::int32_t id, const plat::Rect& dest, const plat::Rect* source,
                        std::uint8_t value) {
    OptiDrawItem& item = m_CurItems[m_nCur];
    // A null source is stored as the zero rectangle, so both compare equal in the next frame.
    item = OptiDrawItem{id, source ? *source : plat::Rect{}, dest, value};
    const bool isNew = !RemoveFromPrev(item);
    if (isNew) AddDirtyRect(dest);
    if (++m_nCur >= MAX_ITEMS) {
        // Further items of the frame overwrite the last one.
        m_nCur = MAX_ITEMS - 1;
        if (!m_bItemOverflowTraced) {
            plat::trace("display: more than %d drawn items in a frame", MAX_ITEMS - 1);
            m_bItemOverflowTraced = true;
        }
    }
    return isNew;
}

bool COptiDraw::RemoveFromPrev(const OptiDrawItem& item) {
    auto* end = m_PrevItems.begin() + m_nPrev;
    auto* it = std::find(m_PrevItems.begin(), end, item);
    if (it == end) return false;
    // Only one match is taken out, so two identical items need two partners in the last frame.
    std::copy(it + 1, end, it);
    --m_nPrev;
    return true;
}

void COptiDraw::AddDirtyRect(const plat::Rect& rect) {
    if (m_bWholeScreenDirty) return;
    if (m_nDirty < MAX_DIRTY) {
        m_DirtyRects[m_nDirty++] = rect;
        return;
    }
    // One rectangle over everything covers whatever else would have been added.
    m_DirtyRects[0] = plat::Rect{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    m_nDirty = 1;
    m_bWholeScreenDirty = true;
    if (!m_bDirtyOverflowTraced) {
        plat::trace("display: more than %d dirty rectangles; redrawing the whole screen",
                    MAX_DIRTY);
        m_bDirtyOverflowTraced = true;
    }
}

void COptiDraw::EndFrame() {
    for (int i = 0; i < m_nPrev; ++i) AddDirtyRect(m_PrevItems[i].dest);
    std::copy(m_CurItems.begin(), m_CurItems.begin() + m_nCur, m_PrevItems.begin());
    m_nPrev = m_nCur;
    m_nCur = 0;
}

void COptiDraw::ClearDirtyRects() {
    m_nDirty = 0;
    // The trace flags stay set, so each overflow is reported once per object.
    m_bWholeScreenDirty = false;
}

std::span<const plat::Rect> COptiDraw::GetDirtyRects() const {
    return {m_DirtyRects.data(), static_cast<std::size_t>(m_nDirty)};
}

// The span points into m_ClipRects and holds only until the next call.
std::span<const plat::Rect> COptiDraw::ClipToDirtyRects(const plat::Rect& rect) {
    m_nClip = 0;
    for (int i = 0; i < m_nDirty; ++i) {
        const plat::Rect c = plat::intersect(rect, m_DirtyRects[i]);
        if (c != plat::Rect{}) m_ClipRects[m_nClip++] = c;
    }
    return {m_ClipRects.data(), static_cast<std::size_t>(m_nClip)};
}
