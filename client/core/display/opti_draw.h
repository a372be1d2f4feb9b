#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "platform/rect.h"

// What was drawn where: two frames' items are matched to find what changed.
struct OptiDrawItem {
    std::int32_t id = 0;
    plat::Rect source;
    plat::Rect dest;
    std::uint32_t value = 0;  // one byte

    bool operator==(const OptiDrawItem&) const = default;
};

// The dirty-rectangle manager: items new this frame or gone since the last one mark their
// rectangles dirty; only commands meeting a dirty rectangle are drawn and presented.
class COptiDraw {
public:
    static constexpr int MAX_DIRTY = 800;
    static constexpr int MAX_ITEMS = 1000;

    COptiDraw();

    // True when no identical item was drawn last frame (its rectangle is then dirty).
    bool AddItem(std::int32_t id, const plat::Rect& dest, const plat::Rect* source,
                 std::uint8_t value);
    bool RemoveFromPrev(const OptiDrawItem& item);
    // On overflow the list becomes one rectangle over the whole screen.
    void AddDirtyRect(const plat::Rect& rect);
    void EndFrame();
    void ClearDirtyRects();
    std::span<const plat::Rect> GetDirtyRects() const;
    std::span<const plat::Rect> ClipToDirtyRects(const plat::Rect& rect);

private:
    std::array<plat::Rect, MAX_DIRTY> m_DirtyRects;
    int m_nDirty = 0;
    std::array<plat::Rect, MAX_DIRTY> m_ClipRects;
    int m_nClip = 0;
    std::array<OptiDrawItem, MAX_ITEMS> m_PrevItems;
    int m_nPrev = 0;
    std::array<OptiDrawItem, MAX_ITEMS> m_CurItems;
    int m_nCur = 0;
    bool m_bWholeScreenDirty = false;
    bool m_bDirtyOverflowTraced = false;
    bool m_bItemOverflowTraced = false;
};
