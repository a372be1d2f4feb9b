#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/sound/sound_results.h"
#include "core/sound/wave_reader.h"
#include "platform/sound_buffer.h"

// One sound held in one or more buffers, so that the same sound can play several times at
// once.
class CSoundClip {
public:
    CSoundClip(std::vector<std::unique_ptr<plat::SoundBuffer>> buffers, std::size_t dataSize,
               std::uint32_t creationFlags);
    virtual ~CSoundClip() = default;

    // Plays on a free buffer; when every copy plays, on a random one, which then simply
    // continues. Volume, frequency (unless -1) and pan are set only where the creation flags
    // allow.
    dsound::HRESULT Play(std::uint32_t priority, std::uint32_t flags, int volume, int frequency,
                         int pan);
    dsound::HRESULT Stop();
    dsound::HRESULT Rewind();
    bool IsPlaying() const;

    plat::SoundBuffer* GetFreeBuffer();

    std::size_t DataSize() const { return m_DataSize; }
    std::size_t BufferCount() const { return m_Buffers.size(); }

    // The bytes a buffer of bufferSize is filled with: the reader's data, then either the
    // data again (repeat) or silence up to the end.
    static std::vector<std::uint8_t> FillBuffer(const CWaveReader& reader, std::size_t bufferSize,
                                                bool repeat);

private:
    std::vector<std::unique_ptr<plat::SoundBuffer>> m_Buffers;
    std::size_t m_DataSize;
    std::uint32_t m_CreationFlags;
};
