// The sound files the client reads: a wave file (header, clip creation and fill) or the voice
// table, chosen by the first byte.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "core/sound/sound_device.h"
#include "core/sound/voice_table.h"
#include "platform/wave_file.h"

namespace {

// An output that keeps nothing, so clip creation runs to the end.
class DiscardingBuffer final : public plat::SoundBuffer {
public:
    // An empty duplicate is enough, since no buffer here holds samples or play state.
    std::unique_ptr<plat::SoundBuffer> duplicate() override {
        return std::make_unique<DiscardingBuffer>();
    }
    bool play(bool) override { return true; }
    void stop() override {}
    void rewind() override {}
    // A clip that asks is told it has finished, however often play was called.
    bool isPlaying() const override { return false; }
    bool setVolume(int) override { return true; }
    bool setPan(int) override { return true; }
    bool setFrequency(std::uint32_t) override { return true; }
};

class DiscardingOutput final : public plat::SoundDevice {
public:
    std::unique_ptr<plat::SoundBuffer> createBuffer(
        const plat::PcmFormat& format, std::span<const std::uint8_t> samples) override {
        // The format is tested first, so the modulo runs only on one that isPlayablePcm accepted.
        // With a blockAlign of 4, 8 bytes pass, while 10 end in half a block and trap.
        if (!plat::isPlayablePcm(format) || samples.size() % format.blockAlign != 0) {
            __builtin_trap();
        }
        return std::make_unique<DiscardingBuffer>();
    }
};

void FuzzWave(std::span<const std::uint8_t> file) {
    const auto wave = plat::parseWave(file);
    if (!wave) {
        return;
    }
    // Device and clip are made anew for each input. The clip is declared after the device and so
    // is destroyed before it.
    CSoundDevice device([] { return std::make_unique<DiscardingOutput>(); });
    device.Create();
    std::unique_ptr<CSoundClip> clip;
    if (device.CreateClip(clip, wave->samples, wave->format, dsound::DSBCAPS_CTRLVOLUME, 2) ==
        dsound::DS_OK) {
        clip->Play(0, 0, 0, -1, 0);
    }
}

void FuzzVoiceTable(std::span<const std::uint8_t> file) {
    // The table is allocated once and reused, so entries at or past count may still hold an
    // earlier input's text; the loop stays below count.
    static auto sets = std::make_unique<VoiceSet[]>(kMaxVoiceSets);
    const std::uint32_t count =
        ReadVoiceTable(file, std::span<VoiceSet, kMaxVoiceSets>(sets.get(), kMaxVoiceSets));
    for (std::uint32_t s = 0; s < count; ++s) {
        // A length of kVoiceFolderSize or more means no terminator within the size; the longest
        // folder that passes has kVoiceFolderSize - 1 characters.
        if (std::strlen(sets[s].folder) >= kVoiceFolderSize) {
            __builtin_trap();
        }
        for (std::uint32_t situation = 0; situation < kMaxVoiceSituations; ++situation) {
            const std::uint32_t names = CountVoiceNames(sets[s], situation);
            for (std::uint32_t n = 0; n < names; ++n) {
                if (std::strlen(VoiceName(sets[s], situation, n)) >= kVoiceNameSize) {
                    __builtin_trap();
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The selector byte is not part of the file, so a one-byte input tests an empty one.
    const std::span<const std::uint8_t> file(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        FuzzWave(file);
    } else {
        FuzzVoiceTable(file);
    }
    return 0;
}
