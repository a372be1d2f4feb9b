// The lobby's settings from the client's key.
#include "core/app/reg_key_holder.h"
#include "core/sound/sound_system.h"
#include "lobby/waiting_room.h"

void CWaitingRoom::LoadSettings() {
    CRegKeyHolder key;
    if (!key.Open()) return;
    // A missing value counts as on: the options pop-up shows it so, and a new player must not
    // refuse every whisper and hear no music.
    m_bRecvWhisper = key.FindDword("RecvWhisper").value_or(1) != 0;
    if (gSoundSystem != nullptr) {
        if (auto background = key.FindDword("SoundBackground")) {
            gSoundSystem->ApplySoundBackground(*background);
        }
        const auto effect = key.FindDword("SoundEffect");
        if (effect == 0u || effect == 1u)
            gSoundSystem->m_bEffectOn = static_cast<std::uint8_t>(*effect);
    }
    m_bMusicWanted = key.FindDword("SoundMusic").value_or(1) == 1;
    if (m_bMusicWanted && gSoundSystem != nullptr) gSoundSystem->m_bMusicOn = 1;
    if (m_nMode == kModeChannelList || gSoundSystem == nullptr) return;
    if (m_bMusicWanted) {
        gSoundSystem->PlayWaitingMusic();
    } else {
        gSoundSystem->StopWaitingMusic();
    }
}
