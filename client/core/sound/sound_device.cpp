/*
 * Opens one sound output through the factory and builds clips on it. Create must have succeeded
 * first, or CreateClip answers CO_E_NOTINITIALIZED. CreateClip checks its input, pads the samples
 * to whole frames and gathers the buffers before it hands a clip out.
 */
#include "core/sound/sound_device.h"

#include <utility>
#include <vector>

using namespace dsound;

CSoundDevice::CSoundDevice(OutputFactory factory) : m_Factory(std::move(factory)) {}

HRESULT CSoundDevice::Create() {
    m_Output.reset();
    m_Output = m_Factory ? m_Factory() : nullptr;
    return m_Output ? DS_OK : DSERR_NODRIVER;
}

HRESULT CSoundDevice::CreateClip(std::unique_ptr<CSoundClip>& clip,
                                 std::span<const std::uint8_t> data, const plat::PcmFormat& format,
                                 std::uint32_t creationFlags, std::uint32_t bufferCount) {
    clip.reset();
    if (!m_Output) {
        return CO_E_NOTINITIALIZED;
    }
    if (data.empty() || bufferCount == 0) {
        return E_INVALIDARG;
    }
    if (!plat::isPlayablePcm(format)) {
        return DSERR_BADFORMAT;
    }
    CWaveReader reader;
    reader.OpenMemory(data, format);
    // Rounds up to whole frames: 10 bytes with a blockAlign of 4 make (10 + 3) / 4 = 3 frames, so
    // 12 bytes are filled.
    const std::size_t frames = (data.size() + format.blockAlign - 1) / format.blockAlign;
    const std::vector<std::uint8_t> filled =
        CSoundClip::FillBuffer(reader, frames * format.blockAlign, false);

    std::vector<std::unique_ptr<plat::SoundBuffer>> buffers;
    buffers.push_back(m_Output->createBuffer(format, filled));
    if (!buffers.front()) {
        return E_OUTOFMEMORY;
    }
    // Further copies share the first one's samples.
    while (buffers.size() < bufferCount) {
        buffers.push_back(buffers.front()->duplicate());
        if (!buffers.back()) {
            return E_OUTOFMEMORY;
        }
    }
    // Set last, so a failed call leaves clip null.
    clip = std::make_unique<CSoundClip>(std::move(buffers), data.size(), creationFlags);
    return DS_OK;
}
