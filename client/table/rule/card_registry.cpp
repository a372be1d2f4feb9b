/*
 * Owns arrived card sprites until DeleteCardSprites hands each to the caller's callback and frees
 * it.
 */
#include "table/rule/card_registry.h"

bool CCardSpriteRegistry::AddCardSprite(std::unique_ptr<CArrivedCard> sprite) {
    // Nothing to store counts as success, so false means just that the slots are full.
    if (!sprite) return true;
    for (auto& slot : m_Slots) {
        if (!slot) {
            slot = std::move(sprite);
            return true;
        }
    }
    KeepRefused(std::move(sprite));
    return false;
}

void CCardSpriteRegistry::KeepRefused(std::unique_ptr<CArrivedCard> sprite) {
    if (sprite) m_Refused.push_back(std::move(sprite));
}

void CCardSpriteRegistry::DeleteCardSprites(const std::function<void(CArrivedCard*)>& remove) {
    for (auto& slot : m_Slots) {
        if (!slot) continue;
        // Called before the reset, while the sprite still exists.
        if (remove) remove(slot.get());
        slot.reset();
    }
    // Taken out first: a sprite's removal must not find itself in the list again.
    auto refused = std::move(m_Refused);
    m_Refused.clear();
    // These sprites are freed when `refused` goes out of scope, after the last callback.
    for (auto& sprite : refused) {
        if (remove) remove(sprite.get());
    }
}

int CCardSpriteRegistry::GetCount() const {
    int n = 0;
    for (const auto& slot : m_Slots) n += slot ? 1 : 0;
    return n;
}
