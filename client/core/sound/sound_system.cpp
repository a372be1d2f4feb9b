/*
 * Plays numbered effects, voices and looping music through clips that LoadWave builds on one
 * output device. Init opens the device, reads the voice table and loads effects and music ahead,
 * while voices are read from disk when played. Init sets m_bInit as its last step, and the play
 * calls check it beside the on/off settings. PlayVoice keeps a bare pointer to its clip so that a
 * new voice is refused while the old one sounds; that pointer has to be cleared before the clip is
 * replaced.
 */
#include "core/sound/sound_system.h"

#include <cstdlib>
#include <ctime>
#include <iterator>
#include <vector>

#include "core/app/client_core.h"
#include "core/display/image_file.h"
#include "platform/clock.h"
#include "platform/trace.h"
#include "platform/wave_file.h"

using namespace dsound;

CSoundSystem* gSoundSystem = nullptr;

namespace {

constexpr const char* kVoiceTablePath = ".\\c_interface\\If02_Sound.dat";
constexpr const char* kEffectFolder = ".\\Sound\\Effect\\";
constexpr const char* kVoiceFolder = ".\\Sound\\Ment\\";
constexpr const char* kWaitingMusicPath = ".\\Sound\\WaitingMusic.wav";
constexpr const char* kGameRoomBGMPath = ".\\Sound\\GameRoomBGM.wav";
constexpr int kMusicVolume = -500;

bool ValidSituation(int situation) {
    return situation >= 0 && situation < static_cast<int>(kMaxVoiceSituations);
}

}  // namespace

std::string CSoundSystem::DataPath(std::string_view path) const {
    return m_Base.string() + "/" + std::string(path);
}

CSoundSystem::CSoundSystem(CSoundDevice::OutputFactory factory, std::filesystem::path base)
    : m_Base(std::move(base)),
      m_Device(std::move(factory)),
      m_VoiceSets(std::make_unique<VoiceSet[]>(kMaxVoiceSets)) {}

CSoundSystem::~CSoundSystem() {
    // Another instance may have taken the global, so it is cleared only when it points here.
    if (gSoundSystem == this) {
        gSoundSystem = nullptr;
    }
    // The bare pointer goes before the clip it watches, and the clips go before m_Device, whose
    // output made their buffers.
    m_pLastVoiceClip = nullptr;
    m_pVoiceClip.reset();
    m_pWaitingMusic.reset();
    m_pGameRoomBGM.reset();
    m_pJoinedVoice.reset();
    for (auto& clip : m_pEffectClips) {
        clip.reset();
    }
}

bool CSoundSystem::Init() {
    if (m_Device.Create() != DS_OK) {
        plat::trace("sound: no sound device, the client runs silent");
        // Returns before m_bInit is set, so later plays do nothing although Init succeeded.
        return true;
    }
    const auto table = ReadWholeFile(DataPath(kVoiceTablePath).c_str());
    if (!table) {
        plat::trace("sound: the voice table %s is missing", kVoiceTablePath);
        return false;
    }
    m_nVoiceSetCount = ReadVoiceTable(
        *table, std::span<VoiceSet, kMaxVoiceSets>(m_VoiceSets.get(), kMaxVoiceSets));

    // A failed load does not stop Init: the slot stays null, and PlayEffect traces it when that
    // effect is asked for.
    for (int id = 0; id < kEffectCount; ++id) {
        LoadWave(m_pEffectClips[id], std::string(kEffectFolder) + EffectFileName(id),
                 DSBCAPS_CTRLVOLUME);
    }
    LoadWave(m_pWaitingMusic, kWaitingMusicPath, DSBCAPS_CTRLVOLUME);
    LoadWave(m_pGameRoomBGM, kGameRoomBGMPath, DSBCAPS_CTRLVOLUME);

    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_bInit = 1;
    return true;
}

bool CSoundSystem::LoadWave(std::unique_ptr<CSoundClip>& clip, std::string_view path,
                            std::uint32_t creationFlags, std::string_view second,
                            std::string_view third) {
    clip.reset();
    const std::string_view names[] = {path, second, third};
    std::vector<std::uint8_t> joined;
    plat::PcmFormat format;
    // The first empty name ends the list, so a third path without a second is ignored. One missing
    // or short file fails the whole clip.
    for (std::size_t i = 0; i < std::size(names) && !names[i].empty(); ++i) {
        const auto file = ReadSoundContainer(DataPath(names[i]).c_str());
        if (!file) {
            return false;
        }
        // Each file gives at most the samples it really holds.
        const auto wave = plat::parseWave(*file);
        if (!wave) {
            plat::trace("sound: %.*s is shorter than a wave header",
                        static_cast<int>(names[i].size()), names[i].data());
            return false;
        }
        // Later files are appended byte for byte without conversion, so they need the first file's
        // format to sound right.
        if (i == 0) {
            format = wave->format;
        }
        joined.insert(joined.end(), wave->samples.begin(), wave->samples.end());
    }
    return m_Device.CreateClip(clip, joined, format, creationFlags, 1) == DS_OK;
}

// Returns DS_OK also when effects are off, the id is out of range or the clip is missing, so the
// result does not tell whether anything sounded.
HRESULT CSoundSystem::PlayEffect(int id, std::uint32_t priority, std::uint32_t flags,
                                 int /*unused*/, int frequency, int pan) {
    if (m_bInit == 0 || m_bEffectOn == 0 || id < 0 || id >= kEffectCount) {
        return DS_OK;
    }
    CSoundClip* slot = m_pEffectClips[id].get();
    // Such an effect owns the slots id to id + 2, and the first idle one is used: with id busy and
    // id + 1 idle, id + 1 plays. When none is idle, the effect's own slot is played again. The
    // loop has no bound of its own, so IsTripleSlotEffect may accept ids only up to kEffectCount -
    // 3.
    if (IsTripleSlotEffect(id)) {
        for (int s = id; s < id + 3; ++s) {
            CSoundClip* candidate = m_pEffectClips[s].get();
            if (candidate != nullptr && !candidate->IsPlaying()) {
                slot = candidate;
                break;
            }
        }
    }
    if (slot == nullptr) {
        if (m_UnloadedEffects.insert(id).second) plat::trace("sound: effect %d is not loaded", id);
        return DS_OK;
    }
    return slot->Play(priority, flags, m_nVolume, frequency, pan);
}

std::string CSoundSystem::VoicePath(int situation, std::uint32_t pick) const {
    const std::uint32_t selected = m_nVoiceSet == 1 ? 1 : 0;
    if (selected >= m_nVoiceSetCount) {
        return {};
    }
    const VoiceSet& set = m_VoiceSets[selected];
    const auto index = static_cast<std::uint32_t>(situation);
    const std::uint32_t count = CountVoiceNames(set, index);
    // Also keeps the modulo below from dividing by zero. With 3 names a pick of 7 takes index 1,
    // the second non-empty name.
    if (count == 0) {
        return {};
    }
    return std::string(kVoiceFolder) + set.folder + "\\" + VoiceName(set, index, pick % count);
}

bool CSoundSystem::PlayVoice(int situation, std::uint32_t priority, std::uint32_t flags,
                             int /*unused*/, int frequency, int pan) {
    if (m_bInit == 0 || m_nVoiceOn == 0 ||
        (m_pLastVoiceClip != nullptr && m_pLastVoiceClip->IsPlaying())) {
        return false;
    }
    if (!ValidSituation(situation)) {
        plat::trace("sound: voice situation %d is out of range", situation);
        return false;
    }
    const std::string path = VoicePath(situation, static_cast<std::uint32_t>(GetFrameTime()));
    if (path.empty()) {
        if (m_UnnamedVoices.insert(situation).second) {
            plat::trace("sound: voice situation %d has no voice", situation);
        }
        // A situation without a name counts as handled, unlike a file that fails to load.
        return true;
    }
    // The last voice watches the clip released here.
    m_pLastVoiceClip = nullptr;
    if (!LoadWave(m_pVoiceClip, path, DSBCAPS_CTRLVOLUME)) {
        return false;
    }
    m_pVoiceClip->Play(priority, flags, m_nVolume, frequency, pan);
    // Set only after a successful load, so a failed one leaves the pointer null and the next voice
    // is not blocked.
    m_pLastVoiceClip = m_pVoiceClip.get();
    m_nLastVoice = situation;
    return true;
}

// Takes at most three situations, the size of paths. The clip lives in m_pJoinedVoice, which
// m_pLastVoiceClip does not watch, so a joined voice neither waits for a single one nor is reached
// by StopVoice.
bool CSoundSystem::PlayJoined(const int* situations, int count, std::uint32_t pick) {
    if (m_bInit == 0 || m_nVoiceOn == 0) {
        return false;
    }
    std::string paths[3];
    for (int i = 0; i < count; ++i) {
        if (!ValidSituation(situations[i])) {
            return false;
        }
    }
    for (int i = 0; i < count; ++i) {
        paths[i] = VoicePath(situations[i], pick);
        // One situation without a name drops the whole joined voice, so no partial sentence is
        // heard.
        if (paths[i].empty()) {
            return true;
        }
    }
    // With two situations paths[2] is still empty, which ends the list in LoadWave. A joined voice
    // still sounding is released by this load.
    if (!LoadWave(m_pJoinedVoice, paths[0], 0, paths[1], paths[2])) {
        return false;
    }
    m_pJoinedVoice->Play(0, 0, m_nVolume, -1, 0);
    return true;
}

bool CSoundSystem::PlayVoice2(int a, int b) {
    const int situations[] = {a, b};
    return PlayJoined(situations, 2, plat::tickCount());
}

bool CSoundSystem::PlayVoice3(int a, int b, int c) {
    const int situations[] = {a, b, c};
    return PlayJoined(situations, 3, static_cast<std::uint32_t>(GetFrameTime()));
}

void CSoundSystem::StopVoice() {
    if (m_pLastVoiceClip != nullptr && m_pLastVoiceClip->IsPlaying()) {
        m_pLastVoiceClip->Stop();
    }
}

void CSoundSystem::PlayMusic(CSoundClip* music) {
    if (m_bInit != 0 && m_bMusicOn != 0 && music != nullptr) {
        music->Play(0, DSBPLAY_LOOPING, kMusicVolume, -1, 0);
    }
}

// Acts only while m_bMusicOn is set, so running music has to be stopped before that flag is
// cleared. The rewind makes the next play start from the beginning.
void CSoundSystem::StopMusic(CSoundClip* music) {
    if (m_bInit != 0 && m_bMusicOn != 0 && music != nullptr) {
        music->Stop();
        music->Rewind();
    }
}

void CSoundSystem::PlayWaitingMusic() {
    PlayMusic(m_pWaitingMusic.get());
}
void CSoundSystem::StopWaitingMusic() {
    StopMusic(m_pWaitingMusic.get());
}
void CSoundSystem::PlayGameRoomBGM() {
    PlayMusic(m_pGameRoomBGM.get());
}
void CSoundSystem::StopGameRoomBGM() {
    StopMusic(m_pGameRoomBGM.get());
}

// A value of 0 leaves m_nVoiceSet as it was, so the chosen set outlasts switching the voices off.
void CSoundSystem::ApplySoundBackground(std::uint32_t value) {
    m_nVoiceOn = static_cast<int>(value);
    if (value > 0) {
        m_nVoiceSet = value == 2 ? 0 : 1;
    }
}
