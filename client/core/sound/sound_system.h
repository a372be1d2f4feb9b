#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "core/sound/sound_clip.h"
#include "core/sound/sound_device.h"
#include "core/sound/voice_table.h"
#include "platform/paths.h"
#include "sound_names/sound_effects.h"

// Everything the client sounds: the numbered effects, the dealer voices of the voice table,
// voices joined from two or three situations, and the two pieces of looping music.
class CSoundSystem {
public:
    // The data paths are taken from base.
    explicit CSoundSystem(CSoundDevice::OutputFactory factory = plat::openSoundDevice,
                          std::filesystem::path base = plat::programFolder());
    virtual ~CSoundSystem();
    CSoundSystem(const CSoundSystem&) = delete;
    CSoundSystem& operator=(const CSoundSystem&) = delete;

    // False only when the voice table is missing. Without a sound output it succeeds and the
    // client runs silent: every play is refused.
    bool Init();

    dsound::HRESULT PlayEffect(int id, std::uint32_t priority = 0, std::uint32_t flags = 0,
                               int unused = 0, int frequency = -1, int pan = 0);
    bool PlayVoice(int situation, std::uint32_t priority = 0, std::uint32_t flags = 0,
                   int unused = 0, int frequency = -1, int pan = 0);
    bool PlayVoice2(int a, int b);
    bool PlayVoice3(int a, int b, int c);
    void StopVoice();

    void PlayWaitingMusic();
    void StopWaitingMusic();
    void PlayGameRoomBGM();
    void StopGameRoomBGM();

    // Reads the containers of one to three ".wav" paths (all must exist) into one clip of one
    // buffer; several files are joined in order with the first file's format.
    bool LoadWave(std::unique_ptr<CSoundClip>& clip, std::string_view path,
                  std::uint32_t creationFlags, std::string_view second = {},
                  std::string_view third = {});

    // The "SoundBackground" value: 0 voices off; above 0 voices on with set 0 for 2 and set 1
    // for any other value.
    void ApplySoundBackground(std::uint32_t value);

    bool IsInitialised() const { return m_bInit != 0; }

    // Written by the settings: voices, effects and music on (1) or off (0), and the voice set.
    int m_nVoiceOn = 1;
    std::uint8_t m_bEffectOn = 1;
    std::uint8_t m_bMusicOn = 1;
    int m_nVoiceSet = 0;

private:
    bool PlayJoined(const int* situations, int count, std::uint32_t pick);
    // The path of a situation's pick-th name (modulo its count) in the selected set; empty when
    // the situation has no name.
    std::string VoicePath(int situation, std::uint32_t pick) const;
    // A game path (".\\Sound\\...") under the data folder.
    std::string DataPath(std::string_view path) const;
    void PlayMusic(CSoundClip* music);
    void StopMusic(CSoundClip* music);

    std::filesystem::path m_Base;
    CSoundDevice m_Device;
    std::unique_ptr<VoiceSet[]> m_VoiceSets;
    std::unique_ptr<CSoundClip> m_pVoiceClip;
    std::unique_ptr<CSoundClip> m_pEffectClips[kEffectCount];
    // Watches the voice clip to keep voices from talking over each other; never owns.
    CSoundClip* m_pLastVoiceClip = nullptr;
    int m_nLastVoice = -1;
    std::uint32_t m_nVoiceSetCount = 0;
    int m_nVolume = 0;
    std::unique_ptr<CSoundClip> m_pWaitingMusic;
    std::unique_ptr<CSoundClip> m_pGameRoomBGM;
    std::unique_ptr<CSoundClip> m_pJoinedVoice;
    std::uint8_t m_bInit = 0;
    // Effects and voice situations asked for but missing from the sound tree, traced once.
    std::set<int> m_UnloadedEffects;
    std::set<int> m_UnnamedVoices;
};

extern CSoundSystem* gSoundSystem;
