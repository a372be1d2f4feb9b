#pragma once
#include <array>
#include <functional>
#include <memory>

#include "table/rule/table_links.h"

// Card sprites that have reached their place, kept until the next frame deletes them.
class CCardSpriteRegistry {
public:
    static constexpr int kSlots = 20;

    // Stores the sprite in the first empty slot; a full registry hands it back.
    std::unique_ptr<CArrivedCard> AddCardSprite(std::unique_ptr<CArrivedCard> sprite);
    // Every stored sprite is passed to `remove` and deleted.
    void DeleteCardSprites(const std::function<void(CArrivedCard*)>& remove);
    int GetCount() const;

private:
    std::array<std::unique_ptr<CArrivedCard>, kSlots> m_Slots;
};
