#pragma once
#include <array>

class CUIWindow;

// The table screen's free-standing drawables (flying cards and the like): up to 30, packed
// from the front, drawn and fed input outside the widget tree. The registry does not own
// them until DeleteAll, which deletes every entry.
class CDrawableRegistry {
public:
    static constexpr int kSlots = 30;

    CDrawableRegistry() = default;
    CDrawableRegistry(const CDrawableRegistry&) = delete;
    CDrawableRegistry& operator=(const CDrawableRegistry&) = delete;
    ~CDrawableRegistry() { DeleteAll(); }

    // False for a null, an entry already present or a full registry.
    bool Add(CUIWindow* window);
    // Later entries move one slot down; false when absent.
    bool Remove(CUIWindow* window);
    bool Contains(const CUIWindow* window) const;
    void DeleteAll();
    int GetCount() const;
    CUIWindow* Get(int slot) const { return slot >= 0 && slot < kSlots ? m_Slots[slot] : nullptr; }

    // Each entry in order, up to the first empty slot.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (CUIWindow* w : m_Slots) {
            if (w == nullptr) return;
            visit(*w);
        }
    }

private:
    std::array<CUIWindow*, kSlots> m_Slots{};
};
