/*
 * Implements the sound device and buffer interfaces on top of the records of a FakeSoundOutput.
 * The factory makes a device, the device makes buffers, and each buffer changes its own record
 * when it is called. No time passes here: a buffer plays until it is stopped or a test ends it.
 * All these objects share ownership of the output, so it lives as long as one of them does.
 */
#include "sound_fake_output.h"

#include <functional>

namespace test_support {
namespace {

// Finds its record by index, so new records can be added while buffers exist. The record stays
// when this object is destroyed.
class FakeBuffer final : public plat::SoundBuffer {
public:
    FakeBuffer(std::shared_ptr<FakeSoundOutput> output, int id)
        : m_Output(std::move(output)), m_Id(id) {}

    std::unique_ptr<plat::SoundBuffer> duplicate() override {
        // The copy shares the samples but starts from default state: not playing, with volume, pan
        // and frequency at 0.
        m_Output->buffers.push_back({.data = state().data});
        return std::make_unique<FakeBuffer>(m_Output,
                                            static_cast<int>(m_Output->buffers.size() - 1));
    }
    bool play(bool looping) override {
        // Recorded before the state changes, so that wasPlaying tells a new start from a play on a
        // running buffer.
        m_Output->plays.push_back({m_Id, looping, state().playing});
        state().playing = true;
        state().looping = looping;
        state().position = 1;
        return true;
    }
    void stop() override { state().playing = false; }
    void rewind() override { state().position = 0; }
    bool isPlaying() const override { return state().playing; }
    // An out-of-range value is stored as well, and only the result reports it.
    bool setVolume(int volume) override {
        state().volume = volume;
        return volume >= -10000 && volume <= 0;
    }
    bool setPan(int pan) override {
        state().pan = pan;
        return true;
    }
    bool setFrequency(std::uint32_t frequency) override {
        state().frequency = frequency;
        return true;
    }

private:
    FakeSoundOutput::Buffer& state() const {
        return m_Output->buffers[static_cast<std::size_t>(m_Id)];
    }

    std::shared_ptr<FakeSoundOutput> m_Output;
    int m_Id;
};

class FakeDevice final : public plat::SoundDevice {
public:
    explicit FakeDevice(std::shared_ptr<FakeSoundOutput> output) : m_Output(std::move(output)) {}

    std::unique_ptr<plat::SoundBuffer> createBuffer(
        const plat::PcmFormat& format, std::span<const std::uint8_t> samples) override {
        // The format is checked first, so the modulo runs only for a playable one. With 16-bit
        // mono, 101 bytes would be refused.
        if (!plat::isPlayablePcm(format) || samples.size() % format.blockAlign != 0) {
            return nullptr;
        }
        m_Output->data.push_back({format, {samples.begin(), samples.end()}});
        m_Output->buffers.push_back({.data = static_cast<int>(m_Output->data.size() - 1)});
        return std::make_unique<FakeBuffer>(m_Output,
                                            static_cast<int>(m_Output->buffers.size() - 1));
    }

private:
    std::shared_ptr<FakeSoundOutput> m_Output;
};

}  // namespace

std::shared_ptr<FakeSoundOutput> FakeSoundOutput::make() {
    return std::make_shared<FakeSoundOutput>();
}

std::function<std::unique_ptr<plat::SoundDevice>()> FakeSoundOutput::factory() {
    // shared_from_this needs an output that a shared_ptr already owns, as make gives; otherwise it
    // throws.
    return [self = shared_from_this()]() -> std::unique_ptr<plat::SoundDevice> {
        // Counted before the availability check, so a refused open counts too.
        ++self->devicesOpened;
        if (!self->available) {
            return nullptr;
        }
        return std::make_unique<FakeDevice>(self);
    };
}

void FakeSoundOutput::finishAll() {
    for (auto& buffer : buffers) {
        buffer.playing = false;
    }
}

}  // namespace test_support
