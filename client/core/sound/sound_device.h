#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "core/sound/sound_clip.h"
#include "core/sound/sound_results.h"
#include "platform/sound_device.h"

// Opens the sound output and turns wave data in memory into clips. The output comes from a
// factory, so tests can put a recording device in its place.
class CSoundDevice {
public:
    using OutputFactory = std::function<std::unique_ptr<plat::SoundDevice>()>;

    explicit CSoundDevice(OutputFactory factory = plat::openSoundDevice);
    virtual ~CSoundDevice() = default;

    // Releases any old output and opens a new one; DSERR_NODRIVER when there is none.
    dsound::HRESULT Create();
    bool IsCreated() const { return m_Output != nullptr; }

    // A clip of bufferCount buffers over a copy of the data. The buffers hold whole sample
    // frames: data that ends inside a frame is padded with silence.
    dsound::HRESULT CreateClip(std::unique_ptr<CSoundClip>& clip,
                               std::span<const std::uint8_t> data, const plat::PcmFormat& format,
                               std::uint32_t creationFlags, std::uint32_t bufferCount);

private:
    OutputFactory m_Factory;
    std::unique_ptr<plat::SoundDevice> m_Output;
};
