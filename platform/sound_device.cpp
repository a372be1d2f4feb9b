/*
 * Plays PCM sounds through OpenAL. openSoundDevice opens the default device with a context;
 * createBuffer copies samples into an OpenAL buffer and attaches a source that plays them.
 * Ownership runs one way: an AlSoundBuffer owns its source and shares an AlSamples, which owns the
 * OpenAL buffer and shares the AlOutput, so buffers may outlive the device object. The calls act
 * on the current context, and the checked steps clear alGetError first and read it afterwards.
 */
#include "platform/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>

#include "platform/trace.h"

namespace plat {
namespace {

// The device and its context; every buffer keeps it alive, so sources and buffers are always
// deleted while their context still exists.
class AlOutput {
public:
    AlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    ~AlOutput() {
        // The order matters: a context should not be current when it is destroyed, and a device
        // closes only once its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }
    AlOutput(const AlOutput&) = delete;
    AlOutput& operator=(const AlOutput&) = delete;

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

// Sample data shared by a buffer and its duplicates.
class AlSamples {
public:
    AlSamples(std::shared_ptr<AlOutput> output, ALuint buffer, std::uint32_t rate)
        : output_(std::move(output)), buffer_(buffer), rate_(rate) {}
    // OpenAL refuses to delete a buffer that a source still uses. That cannot happen here, because
    // an AlSoundBuffer deletes its source before it lets go of its share.
    ~AlSamples() { alDeleteBuffers(1, &buffer_); }
    AlSamples(const AlSamples&) = delete;
    AlSamples& operator=(const AlSamples&) = delete;

    ALuint buffer() const { return buffer_; }
    std::uint32_t rate() const { return rate_; }

private:
    std::shared_ptr<AlOutput> output_;
    ALuint buffer_;
    std::uint32_t rate_;
};

class AlSoundBuffer final : public SoundBuffer {
public:
    AlSoundBuffer(std::shared_ptr<AlSamples> samples, ALuint source)
        : samples_(std::move(samples)), source_(source) {}
    ~AlSoundBuffer() override {
        alSourceStop(source_);
        alDeleteSources(1, &source_);
    }
    AlSoundBuffer(const AlSoundBuffer&) = delete;
    AlSoundBuffer& operator=(const AlSoundBuffer&) = delete;

    // A source playing the samples without distance attenuation, heard from straight ahead.
    static std::unique_ptr<SoundBuffer> attach(std::shared_ptr<AlSamples> samples) {
        ALuint source = 0;
        // Drops an error left by earlier calls, so that the check below speaks for alGenSources
        // alone.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            trace("sound: no source left for a buffer");
            return nullptr;
        }
        // Positions count from the listener, so setPan can place the source without knowing where
        // the listener stands.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, -1.0f);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(samples->buffer()));
        if (alGetError() != AL_NO_ERROR) {
            // The source goes first; the samples are released on return, when nothing uses them
            // any more.
            alDeleteSources(1, &source);
            return nullptr;
        }
        return std::make_unique<AlSoundBuffer>(std::move(samples), source);
    }

    // The new source starts at the beginning with full volume, centre pan and the data's own rate;
    // the settings of this buffer are not carried over. Null when no source is left.
    std::unique_ptr<SoundBuffer> duplicate() override { return attach(samples_); }

    bool play(bool looping) override {
        alGetError();
        alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
        // OpenAL restarts a playing source; a playing buffer must go on where it is.
        if (!isPlaying()) {
            alSourcePlay(source_);
        }
        return alGetError() == AL_NO_ERROR;
    }

    // Pausing keeps the offset for the next alSourcePlay, whereas a source stopped with
    // alSourceStop would start again from the beginning.
    void stop() override { alSourcePause(source_); }

    // This also ends playback: a playing source falls silent until play is called.
    void rewind() override { alSourceRewind(source_); }

    bool isPlaying() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    bool setVolume(int volume) override {
        if (volume < -10000 || volume > 0) {
            return false;
        }
        alSourcef(source_, AL_GAIN, gainFromHundredthsDb(volume));
        return true;
    }

    bool setPan(int pan) override {
        if (pan < kPanLeft || pan > kPanRight) {
            return false;
        }
        // A point on the unit circle in front of the listener; only mono data is panned.
        const float x = static_cast<float>(pan) / kPanRight;
        // A pan of 6000 gives x = 0.6 and z = -0.8, again at distance 1. The range check above
        // keeps the value under the root from going below 0.
        alSource3f(source_, AL_POSITION, x, 0.0f, -std::sqrt(1.0f - x * x));
        return true;
    }

    bool setFrequency(std::uint32_t frequency) override {
        if (frequency == 0) {
            alSourcef(source_, AL_PITCH, 1.0f);
            return true;
        }
        if (frequency < 100 || frequency > 200000) {
            return false;
        }
        // Pitch is a ratio to the data's rate: samples of 22050 Hz set to 44100 get pitch 2. The
        // rate is not 0, because isPlayablePcm has refused such formats.
        alSourcef(source_, AL_PITCH, static_cast<float>(frequency) / samples_->rate());
        return true;
    }

private:
    std::shared_ptr<AlSamples> samples_;
    ALuint source_;
};

// Expects a format that passed isPlayablePcm: whatever is not mono counts as stereo, and whatever
// is not 8 bits as 16.
ALenum alFormat(const PcmFormat& format) {
    if (format.channels == 1) {
        return format.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    }
    return format.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

class AlSoundDevice final : public SoundDevice {
public:
    explicit AlSoundDevice(std::shared_ptr<AlOutput> output) : output_(std::move(output)) {}

    std::unique_ptr<SoundBuffer> createBuffer(const PcmFormat& format,
                                              std::span<const std::uint8_t> samples) override {
        // isPlayablePcm comes first because it ensures a block size above 0 for the remainder. The
        // upper limit keeps the size positive when it is cast to ALsizei.
        if (!isPlayablePcm(format) || samples.empty() || samples.size() % format.blockAlign != 0 ||
            samples.size() > 0x7FFFFFFF) {
            return nullptr;
        }
        ALuint buffer = 0;
        alGetError();
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) {
            return nullptr;
        }
        alBufferData(buffer, alFormat(format), samples.data(), static_cast<ALsizei>(samples.size()),
                     static_cast<ALsizei>(format.samplesPerSecond));
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            trace("sound: output refused a buffer of %zu bytes", samples.size());
            return nullptr;
        }
        // From here AlSamples owns the OpenAL buffer, so it is deleted too if attach finds no
        // source.
        return AlSoundBuffer::attach(
            std::make_shared<AlSamples>(output_, buffer, format.samplesPerSecond));
    }

private:
    std::shared_ptr<AlOutput> output_;
};

}  // namespace

std::unique_ptr<SoundDevice> openSoundDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        trace("sound: no sound output");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        trace("sound: the sound output has no context");
        return nullptr;
    }
    // This sets the current context, so it must follow alcMakeContextCurrent.
    alDistanceModel(AL_NONE);
    return std::make_unique<AlSoundDevice>(std::make_shared<AlOutput>(device, context));
}

}  // namespace plat
