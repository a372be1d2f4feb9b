#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/sound_device.h"

namespace test_support {

// A sound output that plays nothing and records everything: the data of every buffer, every
// play call, and the state of each buffer, which a test ends by hand (finish).
class FakeSoundOutput : public std::enable_shared_from_this<FakeSoundOutput> {
public:
    struct Data {
        plat::PcmFormat format;
        std::vector<std::uint8_t> samples;
    };
    struct Buffer {
        int data = 0;
        bool playing = false;
        bool looping = false;
        int volume = 0;
        int pan = 0;
        std::uint32_t frequency = 0;
        std::uint32_t position = 0;  // 0 after a rewind, 1 once it has played
    };
    struct Play {
        int buffer;
        bool looping;
        bool wasPlaying;
    };

    // The factory a CSoundDevice takes; null devices while `available` is false.
    static std::shared_ptr<FakeSoundOutput> make();
    std::function<std::unique_ptr<plat::SoundDevice>()> factory();

    void finish(int buffer) { buffers[static_cast<std::size_t>(buffer)].playing = false; }
    void finishAll();

    bool available = true;
    int devicesOpened = 0;
    std::vector<Data> data;
    std::deque<Buffer> buffers;
    std::vector<Play> plays;
};

}  // namespace test_support
