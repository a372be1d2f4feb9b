#include "table/rule/card_registry.h"

std::unique_ptr<CArrivedCard> CCardSpriteRegistry::AddCardSprite(
    std::unique_ptr<CArrivedCard> sprite) {
    for (auto& slot : m_Slots) {
        if (!slot) {
            slot = std::move(sprite);
            return nullptr;
        }
    }
    return sprite;
}

void CCardSpriteRegistry::DeleteCardSprites(const std::function<void(CArrivedCard*)>& remove) {
    for (auto& slot : m_Slots) {
        if (!slot) continue;
        if (remove) remove(slot.get());
        slot.reset();
    }
}

int CCardSpriteRegistry::GetCount() const {
    int n = 0;
    for (const auto& slot : m_Slots) n += slot ? 1 : 0;
    return n;
}
