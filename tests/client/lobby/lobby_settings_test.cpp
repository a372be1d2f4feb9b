/*
 * Stores chosen values in the settings, runs LoadSettings and checks what reaches the lobby and
 * the sound system. Whisper and music are read back from the lobby, effects and voices from
 * gSoundSystem. The last test skips the settings and sets the music choice directly.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/sound/sound_system.h"
#include "lobby_fixture.h"

namespace {

using lobby_test::LobbyFixture;

struct SettingsCase {
    const char* name;
    std::optional<std::uint32_t> recvWhisper;
    std::optional<std::uint32_t> soundMusic;
    std::optional<std::uint32_t> soundEffect;
    bool whisperOn;
    bool musicWanted;
    std::uint8_t effectOn;  // starting from 1
};

// In the odd row whisper 7 counts as on and effect 5 is stored as 1, but music 2 counts as off.
const SettingsCase kCases[] = {
    {"absent values count as on", {}, {}, {}, true, true, 1},
    {"present and off", 0u, 0u, 0u, false, false, 0},
    {"present and on", 1u, 1u, 1u, true, true, 1},
    {"odd values", 7u, 2u, 5u, true, false, 1},
};

TEST_F(LobbyFixture, SettingsAreReadFromTheClientsKey) {
    for (const SettingsCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // An empty optional must mean an absent value, so what the previous case stored is removed
        // first.
        for (const char* name : {"RecvWhisper", "SoundMusic", "SoundEffect"}) settings.remove(name);
        if (c.recvWhisper) settings.setDword("RecvWhisper", *c.recvWhisper);
        if (c.soundMusic) settings.setDword("SoundMusic", *c.soundMusic);
        if (c.soundEffect) settings.setDword("SoundEffect", *c.soundEffect);
        // Starts from 1, so a 0 afterwards was written by LoadSettings.
        gSoundSystem->m_bEffectOn = 1;
        lobby.LoadSettings();
        EXPECT_EQ(lobby.IsWhisperOn(), c.whisperOn);
        EXPECT_EQ(lobby.IsMusicWanted(), c.musicWanted);
        EXPECT_EQ(gSoundSystem->m_bEffectOn, c.effectOn);
    }
}

TEST_F(LobbyFixture, SoundBackgroundChoosesTheVoices) {
    settings.setDword("SoundBackground", 2);
    lobby.LoadSettings();
    EXPECT_EQ(gSoundSystem->m_nVoiceOn, 2);
    EXPECT_EQ(gSoundSystem->m_nVoiceSet, 0);
    settings.setDword("SoundBackground", 0);
    lobby.LoadSettings();
    EXPECT_EQ(gSoundSystem->m_nVoiceOn, 0);
}

TEST_F(LobbyFixture, TheOptionsPopUpsMusicChoiceReachesTheLobby) {
    lobby.SetMusicWanted(false);
    EXPECT_FALSE(lobby.IsMusicWanted());
}

}  // namespace
