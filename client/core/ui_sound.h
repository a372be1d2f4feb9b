#pragma once

// The click sounds of the widgets. The client core hands the widgets the sound system's
// effect player once the sound system runs; until then clicks are silent.
using UIEffectPlayer = void (*)(int effect);
void SetUIEffectPlayer(UIEffectPlayer player);
// Plays a sound effect id; a negative id is no sound.
void PlayUIEffect(int effect);
