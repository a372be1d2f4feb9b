/*
 * Forwards the table's sound calls to the global sound system and does nothing while that pointer
 * is null.
 */
#include "table/desk/client_table_sound.h"

#include "core/sound/sound_system.h"

void CClientTableSound::PlayEffect(int id) {
    if (gSoundSystem != nullptr) gSoundSystem->PlayEffect(id);
}

// A refused voice keeps the former ID in m_nLastVoice.
bool CClientTableSound::PlayVoice(int id) {
    if (gSoundSystem == nullptr || !gSoundSystem->PlayVoice(id)) return false;
    m_nLastVoice = id;
    return true;
}

void CClientTableSound::PlayVoices(int first, int second) {
    if (gSoundSystem != nullptr && gSoundSystem->PlayVoice2(first, second)) m_nLastVoice = first;
}

void CClientTableSound::PlayThreeVoices(int first, int second, int third) {
    if (gSoundSystem != nullptr && gSoundSystem->PlayVoice3(first, second, third))
        m_nLastVoice = first;
}

// The remembered ID stays, so GetLastVoice still names the stopped voice.
void CClientTableSound::StopVoice() {
    if (gSoundSystem != nullptr) gSoundSystem->StopVoice();
}

void CClientTableSound::PlayGameRoomBGM() {
    if (gSoundSystem != nullptr) gSoundSystem->PlayGameRoomBGM();
}
