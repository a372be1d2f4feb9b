#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "table/rule/table_links.h"

// Card sprites that have reached their place, kept until the next frame deletes them. Those
// the rule refused (a bad card or place, or all 20 slots taken) are kept beside the slots for
// the same end: the screen still lists them until then.
class CCardSpriteRegistry {
public:
    static constexpr int kSlots = 20;

    // Stores the sprite in the first empty slot; false when all are taken (it is kept aside).
    bool AddCardSprite(std::unique_ptr<CArrivedCard> sprite);
    // A refused sprite, kept until the next DeleteCardSprites.
    void KeepRefused(std::unique_ptr<CArrivedCard> sprite);
    // Every stored and refused sprite is passed to `remove` and deleted.
    void DeleteCardSprites(const std::function<void(CArrivedCard*)>& remove);
    // The sprites in the slots.
    int GetCount() const;
    int GetRefusedCount() const { return static_cast<int>(m_Refused.size()); }

private:
    std::array<std::unique_ptr<CArrivedCard>, kSlots> m_Slots;
    std::vector<std::unique_ptr<CArrivedCard>> m_Refused;
};
