/*
 * Holds one replaceable effect callback and forwards non-negative ids to it.
 */
#include "core/ui_sound.h"

namespace {
UIEffectPlayer gPlayer = nullptr;
}

void SetUIEffectPlayer(UIEffectPlayer player) {
    gPlayer = player;
}

void PlayUIEffect(int effect) {
    if (effect >= 0 && gPlayer) gPlayer(effect);
}
