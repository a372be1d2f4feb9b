/*
 * Runs the sound system against a recording output and checks which buffer a call plays, what it
 * returns and what stays silent. The fixture tests write their files into a temp folder before
 * they build the system, since Init reads the voice table and loads effects and music, while a
 * voice is read only when it is asked for. The output numbers its buffers in order of creation,
 * and the fill byte of a file tells which sound was heard. The last tests use the data tree of the
 * program folder, first on the recording output, then on the real one.
 */
#include "core/sound/sound_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "assets/writers/sgs_writer.h"
#include "assets/writers/voice_table_writer.h"
#include "assets/writers/wav_writer.h"
#include "platform/clock.h"
#include "sound_drivers.h"
#include "sound_fake_output.h"
#include "temp_folder.h"

namespace {

using namespace dsound;

using test_support::FakeSoundOutput;

// A data tree of its own in a temp folder, a recording output and the system over both.
class SoundSystem : public testing::Test {
protected:
    // Parent folders are made first because an ofstream does not create them. The stream is a
    // temporary, so the file is closed and complete at the end of the statement, before the sound
    // system can read it.
    void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        const auto full = root / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
    // A container of 16-bit mono samples, every byte `fill`, `bytes` long.
    void writeSound(const std::string& path, std::size_t bytes, std::uint8_t fill = 1) {
        // A 16-bit mono sample takes two bytes, so `bytes` has to be even: the fake device refuses
        // data that is not a whole number of blocks.
        writeFile(path, EncodeSgs(EncodeWave(MakePcmFormat(22050, 1, 16),
                                             std::vector<std::uint8_t>(bytes, fill))));
    }
    // Init fails without this table, so even a test that uses no voice writes one, with no sets in
    // it.
    void writeVoiceTable(const std::vector<VoiceTableSet>& sets) {
        writeFile("c_interface/If02_Sound.dat", EncodeVoiceTable(sets));
    }
    // Two sets, "Woman" (chosen by 2) and "Man" (chosen by 1 and 3), with a voice for
    // situations 0 and 1, no name for 2 and a missing file for 3.
    void writeVoices() {
        // The table names its files with .wav, while the files on disk end in .sgs; the system
        // finds one through the other, below Sound/Ment and the folder of the set.
        writeVoiceTable({{1, "Woman", {{"w0.wav"}, {"w1.wav"}, {}, {"gone.wav"}}},
                         {2, "Man", {{"m0.wav"}, {"m1.wav"}}}});
        // Lengths and fill bytes all differ, so a test can tell the four voices by data size as
        // well as by samples.
        writeSound("Sound/Ment/Woman/w0.sgs", 100, 10);
        writeSound("Sound/Ment/Woman/w1.sgs", 60, 11);
        writeSound("Sound/Ment/Man/m0.sgs", 40, 20);
        writeSound("Sound/Ment/Man/m1.sgs", 20, 21);
    }
    // Every file a test needs must be written before this call. A second call replaces the system
    // and ends the life of the first reference, but buffers and plays already recorded stay in
    // `output`.
    CSoundSystem& init() {
        system = std::make_unique<CSoundSystem>(output->factory(), root);
        EXPECT_TRUE(system->Init());
        return *system;
    }
    // The fill byte of the data of the buffer last played.
    std::uint8_t lastPlayedFill() const {
        // Goes from the last play to its buffer and from there to the data, as duplicated buffers
        // share one data entry. At least one play must have been recorded, since back() on an
        // empty vector is undefined.
        const auto& buffer = output->buffers[static_cast<std::size_t>(output->plays.back().buffer)];
        return output->data[static_cast<std::size_t>(buffer.data)].samples.at(0);
    }

    TempFolder folder;
    // Members are initialised in the order of declaration, so `folder` has to stand before the
    // reference bound to its path.
    const std::filesystem::path& root = folder.path();
    std::shared_ptr<FakeSoundOutput> output = FakeSoundOutput::make();
    // Declared last and therefore destroyed first, while the output and the folder it was built
    // from still exist.
    std::unique_ptr<CSoundSystem> system;
};

TEST_F(SoundSystem, AGroupOfThreeOverlapsAndAFourthPlayContinues) {
    writeVoiceTable({});
    writeSound("Sound/Effect/Chip_Bet_1.sgs", 8);
    CSoundSystem& sound = init();
    ASSERT_EQ(output->buffers.size(), 3u) << "ids 35, 36 and 37 are clips of their own";
    // The first three plays find a free buffer each: 0, 1 and 2. The fourth finds all of them busy
    // and falls back to the buffer of the id asked for, so its record shows buffer 0 with
    // wasPlaying set.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sound.PlayEffect(35), DS_OK);
    }
    ASSERT_EQ(output->plays.size(), 4u);
    EXPECT_EQ(output->plays[0].buffer, 0);
    EXPECT_EQ(output->plays[1].buffer, 1);
    EXPECT_EQ(output->plays[2].buffer, 2);
    EXPECT_EQ(output->plays[3].buffer, 0);
    EXPECT_TRUE(output->plays[3].wasPlaying) << "slot 35 continues, nothing new starts";
    // Buffers 0 and 2 still play, so the next play of id 35 has to land on 1, the one free buffer
    // of its group.
    output->finish(1);
    sound.PlayEffect(35);
    EXPECT_EQ(output->plays.back().buffer, 1);
}

TEST_F(SoundSystem, EffectsPlayTheirSlotWithinRange) {
    writeVoiceTable({});
    writeSound("Sound/Effect/P13_ButtonClick.sgs", 8);
    // 122 is the highest effect id. The fill of 2 differs from the default of 1, which proves that
    // the id reached this file and not the button click.
    writeSound("Sound/Effect/SE110_MatchGameStart.sgs", 8, 2);
    CSoundSystem& sound = init();
    EXPECT_EQ(sound.PlayEffect(4), DS_OK);
    EXPECT_EQ(sound.PlayEffect(122), DS_OK);
    EXPECT_EQ(lastPlayedFill(), 2);
    EXPECT_EQ(sound.PlayEffect(5), DS_OK) << "a missing file is silent";
    // Ids just outside 0 to 122 are ignored with DS_OK, the same result as for a missing file. The
    // count of two plays shows that ids 4 and 122 alone were heard.
    EXPECT_EQ(sound.PlayEffect(-1), DS_OK);
    EXPECT_EQ(sound.PlayEffect(123), DS_OK);
    EXPECT_EQ(output->plays.size(), 2u);
    EXPECT_EQ(output->buffers[0].volume, 0);

    // The switch is read at the time of the play, so clearing it after Init silences an effect
    // that is already loaded.
    sound.m_bEffectOn = 0;
    EXPECT_EQ(sound.PlayEffect(4), DS_OK);
    EXPECT_EQ(output->plays.size(), 2u);
}

TEST_F(SoundSystem, AVoiceIsNotTalkedOverButAJoinedVoiceIsNotHeldBack) {
    writeVoices();
    CSoundSystem& sound = init();
    EXPECT_TRUE(sound.PlayVoice(0));
    EXPECT_EQ(lastPlayedFill(), 10);
    EXPECT_FALSE(sound.PlayVoice(1)) << "the last voice still plays";
    EXPECT_EQ(output->plays.size(), 1u);
    // The joined calls start although voice 0 still plays, and PlayVoice3 starts even over the
    // voice PlayVoice2 has just begun. Of the three calls, PlayVoice alone waits its turn.
    EXPECT_TRUE(sound.PlayVoice2(0, 1));
    EXPECT_EQ(output->plays.size(), 2u);
    EXPECT_TRUE(sound.PlayVoice3(1, 0, 1));
    EXPECT_EQ(output->plays.size(), 3u);

    output->finishAll();
    EXPECT_TRUE(sound.PlayVoice(1));
    EXPECT_EQ(lastPlayedFill(), 11);
    // The refusal depends on the playing state of the last voice, so after a stop the next
    // PlayVoice succeeds without finishAll.
    sound.StopVoice();
    EXPECT_FALSE(output->buffers[static_cast<std::size_t>(output->plays.back().buffer)].playing);
    EXPECT_TRUE(sound.PlayVoice(0)) << "a stopped voice holds nothing back";
}

TEST_F(SoundSystem, VoicesWithoutNamesOrOutOfRangePlayNothing) {
    writeVoices();
    CSoundSystem& sound = init();
    EXPECT_TRUE(sound.PlayVoice(2)) << "no name: true and silent";
    EXPECT_TRUE(sound.PlayVoice(100)) << "past the set's situations";
    // 250 is the first index past the capacity of a set, so these values are errors and return
    // false. 100 above is a legal index that this set does not fill, which counts as a voice
    // without a name.
    for (int situation : {-1, 250, 100000}) {
        EXPECT_FALSE(sound.PlayVoice(situation)) << situation;
        EXPECT_FALSE(sound.PlayVoice2(0, situation)) << situation;
        EXPECT_FALSE(sound.PlayVoice3(situation, 0, 1)) << situation;
    }
    // One part without a name, situation 2, silences the whole joined voice: the parts that do
    // have files are not played alone, and the result is still true.
    EXPECT_TRUE(sound.PlayVoice2(0, 2));
    EXPECT_TRUE(sound.PlayVoice3(0, 1, 2));
    EXPECT_TRUE(output->plays.empty());
}

TEST_F(SoundSystem, AVoiceThatFailsToLoadLeavesNoLastVoice) {
    writeVoices();
    CSoundSystem& sound = init();
    // Voice 0 becomes the last voice and then ends, so the next call gets past the check for a
    // playing voice and reaches the load that fails.
    ASSERT_TRUE(sound.PlayVoice(0));
    output->finishAll();
    EXPECT_FALSE(sound.PlayVoice(3)) << "its file is missing";
    // The clip that was the last voice is gone; nothing may still look at it.
    sound.StopVoice();
    EXPECT_TRUE(sound.PlayVoice(1));
    EXPECT_EQ(lastPlayedFill(), 11);
}

TEST_F(SoundSystem, SoundBackgroundChoosesTheVoices) {
    writeVoices();
    writeSound("Sound/Effect/P13_ButtonClick.sgs", 8, 5);
    writeSound("Sound/WaitingMusic.sgs", 8, 6);
    struct Case {
        std::uint32_t value;
        int expectedFill;  // 0: no voice
    };
    // Each value stands beside the fill of situation 0 in the set it selects: 1 and 3 lead to m0
    // with 20, 2 leads to w0 with 10.
    const Case cases[] = {{0, 0}, {1, 20}, {2, 10}, {3, 20}};
    for (const Case& c : cases) {
        CSoundSystem& sound = init();
        sound.ApplySoundBackground(c.value);
        // The output is shared by all cases, so earlier plays are dropped here; otherwise the
        // check for an empty list would see the effects and music of the case before.
        output->plays.clear();
        EXPECT_EQ(sound.PlayVoice(0), c.expectedFill != 0) << c.value;
        if (c.expectedFill != 0) {
            EXPECT_EQ(lastPlayedFill(), c.expectedFill) << c.value;
        } else {
            EXPECT_TRUE(output->plays.empty());
            EXPECT_FALSE(sound.PlayVoice2(0, 1));
        }
        // Effects and music do not depend on the voice choice.
        sound.PlayEffect(4);
        EXPECT_EQ(lastPlayedFill(), 5);
        sound.PlayWaitingMusic();
        EXPECT_EQ(lastPlayedFill(), 6);
    }
}

TEST_F(SoundSystem, ANameIsPickedByTheClock) {
    writeVoiceTable({{1, "W", {{"a.wav", "b.wav", "c.wav"}}}});
    writeSound("Sound/Ment/W/a.sgs", 8, 1);
    writeSound("Sound/Ment/W/b.sgs", 8, 2);
    writeSound("Sound/Ment/W/c.sgs", 8, 3);
    CSoundSystem& sound = init();
    // The index is the clock value modulo the number of names: 7 % 3 = 1 picks b.wav with fill 2,
    // and 9 % 3 = 0 picks a.wav with fill 1.
    std::uint32_t now = 7;
    // The clock captures `now` by reference, so assigning to the variable moves the time without a
    // new override.
    plat::ScopedClockOverride clock([&] { return now; });
    ASSERT_TRUE(sound.PlayVoice(0));
    EXPECT_EQ(lastPlayedFill(), 2);
    output->finishAll();
    now = 9;
    ASSERT_TRUE(sound.PlayVoice(0));
    EXPECT_EQ(lastPlayedFill(), 1);
}

TEST_F(SoundSystem, JoinedVoicesHoldTheSumOfTheirData) {
    writeVoices();
    // A header that claims more than its file holds gives only what is there.
    auto liar = EncodeWave(MakePcmFormat(22050, 1, 16), std::vector<std::uint8_t>(30, 12));
    // In a plain WAV file with a 44-byte header, bytes 40 to 43 hold the data size, lowest byte
    // first. The size of 30 becomes 0xFFFF, or 65535, while 30 bytes of data follow.
    liar[40] = 0xFF;
    liar[41] = 0xFF;
    writeFile("Sound/Ment/Man/m1.sgs", EncodeSgs(liar));
    // Eight bytes are too few for a wave header, so a load of this file has to fail.
    writeFile("Sound/Ment/Woman/tiny.sgs", {'A', 'S', 'S', 'C', 'R', 'I', 'F', 'F'});
    CSoundSystem& sound = init();

    std::unique_ptr<CSoundClip> clip;
    // The parts are joined in the order of the arguments: w0 fills bytes 0 to 99 with 10 and w1
    // fills bytes 100 to 159 with 11.
    ASSERT_TRUE(
        sound.LoadWave(clip, ".\\Sound\\Ment\\Woman\\w0.wav", 0, ".\\Sound\\Ment\\Woman\\w1.wav"));
    EXPECT_EQ(clip->DataSize(), 160u);
    EXPECT_EQ(output->data.back().samples.size(), 160u);
    EXPECT_EQ(output->data.back().samples[99], 10);
    EXPECT_EQ(output->data.back().samples[100], 11);

    // The second part counts with the 30 bytes it holds, not with the size its header claims. The
    // last path differs in letter case from the file on disk, so the lookup must ignore case.
    ASSERT_TRUE(sound.LoadWave(clip, ".\\Sound\\Ment\\Man\\m0.wav", 0,
                               ".\\Sound\\Ment\\Man\\m1.wav", ".\\sound\\ment\\woman\\W0.wav"));
    EXPECT_EQ(clip->DataSize(), 40u + 30u + 100u);

    // The clip still holds the joined voice from above. A failed load has to reset it, so that the
    // old sound cannot be played in place of the new one.
    EXPECT_FALSE(sound.LoadWave(clip, ".\\Sound\\Ment\\Woman\\tiny.wav", 0));
    EXPECT_FALSE(clip);
    // A later part that is cut short or missing fails the whole load, although w0 itself can be
    // read.
    EXPECT_FALSE(sound.LoadWave(clip, ".\\Sound\\Ment\\Woman\\w0.wav", 0,
                                ".\\Sound\\Ment\\Woman\\tiny.wav"));
    EXPECT_FALSE(sound.LoadWave(clip, ".\\Sound\\Ment\\Woman\\w0.wav", 0,
                                ".\\Sound\\Ment\\Woman\\none.wav"));
    EXPECT_FALSE(clip);
}

TEST_F(SoundSystem, MusicLoopsQuietlyAndTheSwitchGuardsBothWays) {
    writeVoiceTable({});
    writeSound("Sound/WaitingMusic.sgs", 8, 6);
    writeSound("Sound/GameRoomBGM.sgs", 8, 7);
    CSoundSystem& sound = init();
    ASSERT_EQ(output->buffers.size(), 2u);
    // With an empty voice table and no effect files, the two music clips own the only buffers,
    // waiting music first.
    auto& waiting = output->buffers[0];
    auto& table = output->buffers[1];

    sound.m_bMusicOn = 0;
    sound.PlayWaitingMusic();
    sound.PlayGameRoomBGM();
    EXPECT_TRUE(output->plays.empty()) << "music off keeps silence";

    sound.m_bMusicOn = 1;
    sound.PlayWaitingMusic();
    sound.PlayGameRoomBGM();
    ASSERT_EQ(output->plays.size(), 2u);
    EXPECT_TRUE(output->plays[0].looping);
    // DirectSound counts volume in hundredths of a decibel below full, so -500 is 5 dB down.
    EXPECT_EQ(waiting.volume, -500);
    EXPECT_EQ(table.volume, -500);

    // The stop calls obey the same switch as the play calls. Code that turns music off must
    // therefore stop it first, while the switch is still on, or it goes on looping.
    sound.m_bMusicOn = 0;
    sound.StopWaitingMusic();
    EXPECT_TRUE(waiting.playing) << "with music off the stop leaves it playing";

    sound.m_bMusicOn = 1;
    sound.StopWaitingMusic();
    sound.StopGameRoomBGM();
    EXPECT_FALSE(waiting.playing);
    // The fake sets the position to 1 on a play and back to 0 only on a rewind, so 0 proves that
    // the stop also rewinds.
    EXPECT_EQ(waiting.position, 0u) << "stopped music starts over";
    EXPECT_FALSE(table.playing);
}

TEST_F(SoundSystem, WithoutADeviceInitSucceedsAndEveryPlayIsRefused) {
    writeVoices();
    writeSound("Sound/Effect/P13_ButtonClick.sgs", 8);
    writeSound("Sound/WaitingMusic.sgs", 8);
    // Must be set before init, because the factory looks at it when the system opens its device.
    output->available = false;
    CSoundSystem& sound = init();
    EXPECT_FALSE(sound.IsInitialised());
    // PlayEffect returns DS_OK here too, so its result never tells whether a sound was heard; the
    // voice calls do report the missing device with false.
    EXPECT_EQ(sound.PlayEffect(4), DS_OK);
    EXPECT_FALSE(sound.PlayVoice(0));
    EXPECT_FALSE(sound.PlayVoice2(0, 1));
    EXPECT_FALSE(sound.PlayVoice3(0, 1, 0));
    sound.PlayWaitingMusic();
    sound.PlayGameRoomBGM();
    sound.StopVoice();
    sound.StopWaitingMusic();
    // A single open shows that the refused plays do not try the device again.
    EXPECT_EQ(output->devicesOpened, 1);
    EXPECT_TRUE(output->buffers.empty());
    EXPECT_TRUE(output->plays.empty());
}

TEST_F(SoundSystem, AMissingVoiceTableFailsInit) {
    // Built by hand, since the fixture's init expects Init to succeed.
    CSoundSystem sound(output->factory(), root);
    EXPECT_FALSE(sound.Init());
    EXPECT_FALSE(sound.IsInitialised());
    EXPECT_FALSE(sound.PlayVoice(0));
}

// The data tree the build wrote into the program folder has every sound the client asks for.
TEST(SoundDataTree, EverySoundOfTheDefaultTreeLoads) {
    auto output = FakeSoundOutput::make();
    CSoundSystem sound(output->factory(), CORVANTILE_PROGRAM_DIR);
    ASSERT_TRUE(sound.Init());
    ASSERT_TRUE(sound.IsInitialised());
    // Duplicating a buffer adds no data entry, so this count shows that each id loaded samples of
    // its own, 123 + 2 = 125.
    EXPECT_EQ(output->data.size(), static_cast<std::size_t>(kEffectCount) + 2)
        << "123 effects and two pieces of music";
    for (int id = 0; id < kEffectCount; ++id) {
        sound.PlayEffect(id);
    }
    // The fake records a play even on a buffer that is already playing, so each id with a sound
    // adds one entry and a missing file would leave the count short.
    EXPECT_EQ(output->plays.size(), static_cast<std::size_t>(kEffectCount));
    sound.PlayWaitingMusic();
    sound.PlayGameRoomBGM();
    EXPECT_EQ(output->plays.size(), static_cast<std::size_t>(kEffectCount) + 2);

    for (std::uint32_t background : {1u, 2u}) {
        sound.ApplySoundBackground(background);
        for (int situation : {4, 6, 7, 8, 36, 91, 133, 214}) {
            // Nothing on the fake output ends by itself, and PlayVoice refuses while the last
            // voice plays.
            output->finishAll();
            // PlayVoice also returns true for a situation without a name, so the number of plays
            // has to show that a sound really started.
            const std::size_t before = output->plays.size();
            EXPECT_TRUE(sound.PlayVoice(situation)) << situation;
            EXPECT_EQ(output->plays.size(), before + 1) << situation;
        }
        // No finishAll is needed here, as a joined voice starts over one that still plays.
        const std::size_t before = output->plays.size();
        EXPECT_TRUE(sound.PlayVoice3(201, 205, 206));
        EXPECT_EQ(output->plays.size(), before + 1);
    }
}

// The real output, each check in a new process.
TEST(SoundRealOutput, WithoutASoundDeviceTheClientRunsSilent) {
    // "none" names no backend, as on a machine without sound.
    RunWithSoundDrivers("none", [] {
        CSoundSystem sound(plat::openSoundDevice, CORVANTILE_PROGRAM_DIR);
        // Each failed check returns a number of its own, so the result tells which one it was; 0
        // means that all held.
        if (!sound.Init()) return 1;
        // A missing device is no start-up failure: Init succeeds and IsInitialised alone tells
        // that there is no sound.
        if (sound.IsInitialised()) return 2;
        if (sound.PlayVoice(5) || sound.PlayVoice2(201, 205)) return 3;
        sound.PlayEffect(4);
        sound.PlayWaitingMusic();
        return 0;
    });
}

TEST(SoundRealOutput, TheDefaultTreePlaysOnTheNullOutput) {
    RunWithSoundDrivers("null", [] {
        CSoundSystem sound(plat::openSoundDevice, CORVANTILE_PROGRAM_DIR);
        if (!sound.Init()) return 1;
        if (!sound.IsInitialised()) return 2;
        if (sound.PlayEffect(35) != DS_OK) return 3;
        if (!sound.PlayVoice(5)) return 4;
        if (sound.PlayVoice(6)) return 5;  // the first still speaks
        sound.PlayGameRoomBGM();
        sound.StopGameRoomBGM();
        return 0;
    });
}

}  // namespace
