/*
 * Plays one sound through a pool of buffers that the clip owns. Play picks a buffer through
 * GetFreeBuffer and applies the settings to that one alone, while Stop and Rewind act on the whole
 * pool. FillBuffer is separate from playback: it builds the bytes for a buffer from a wave reader.
 */
#include "core/sound/sound_clip.h"

#include <algorithm>
#include <cstdlib>

using namespace dsound;

CSoundClip::CSoundClip(std::vector<std::unique_ptr<plat::SoundBuffer>> buffers,
                       std::size_t dataSize, std::uint32_t creationFlags)
    : m_Buffers(std::move(buffers)), m_DataSize(dataSize), m_CreationFlags(creationFlags) {}

// The returned pointer is borrowed: the clip keeps ownership, so it must not outlive the clip.
plat::SoundBuffer* CSoundClip::GetFreeBuffer() {
    // Without this exit an empty pool would reach the modulo below and divide by zero.
    if (m_Buffers.empty()) {
        return nullptr;
    }
    for (auto& buffer : m_Buffers) {
        if (!buffer->isPlaying()) {
            return buffer.get();
        }
    }
    return m_Buffers[static_cast<std::size_t>(std::rand()) % m_Buffers.size()].get();
}

HRESULT CSoundClip::Play(std::uint32_t /*priority*/, std::uint32_t flags, int volume, int frequency,
                         int pan) {
    plat::SoundBuffer* buffer = GetFreeBuffer();
    if (buffer == nullptr) {
        return E_FAIL;
    }
    // Settings go in before playback starts; a failure returns at once, leaving those already
    // applied in place.
    if ((m_CreationFlags & DSBCAPS_CTRLVOLUME) != 0 && !buffer->setVolume(volume)) {
        return E_INVALIDARG;
    }
    // Negatives are rejected before the cast, which would turn -2 into 4294967294.
    if (frequency != -1 && (m_CreationFlags & DSBCAPS_CTRLFREQUENCY) != 0 &&
        (frequency < 0 || !buffer->setFrequency(static_cast<std::uint32_t>(frequency)))) {
        return E_INVALIDARG;
    }
    if ((m_CreationFlags & DSBCAPS_CTRLPAN) != 0 && !buffer->setPan(pan)) {
        return E_INVALIDARG;
    }
    return buffer->play((flags & DSBPLAY_LOOPING) != 0) ? DS_OK : E_FAIL;
}

HRESULT CSoundClip::Stop() {
    if (m_Buffers.empty()) {
        return CO_E_NOTINITIALIZED;
    }
    for (auto& buffer : m_Buffers) {
        buffer->stop();
    }
    return DS_OK;
}

HRESULT CSoundClip::Rewind() {
    if (m_Buffers.empty()) {
        return CO_E_NOTINITIALIZED;
    }
    for (auto& buffer : m_Buffers) {
        buffer->rewind();
    }
    return DS_OK;
}

bool CSoundClip::IsPlaying() const {
    return std::any_of(m_Buffers.begin(), m_Buffers.end(),
                       [](const auto& buffer) { return buffer->isPlaying(); });
}

std::vector<std::uint8_t> CSoundClip::FillBuffer(const CWaveReader& reader, std::size_t bufferSize,
                                                 bool repeat) {
    // Prefilled with silence, so whatever the reads don't cover needs no later padding.
    std::vector<std::uint8_t> bytes(bufferSize, plat::silenceByte(reader.Format()));
    std::size_t filled = 0;
    while (filled < bufferSize) {
        const std::size_t read = reader.Read(std::span(bytes).subspan(filled));
        filled += read;
        // A zero read ends the loop even when repeating, or a reader with no data would spin
        // forever.
        if (read == 0 || !repeat) {
            break;
        }
    }
    return bytes;
}
