/*
 * Plays clips through OpenAL, to the speakers or into memory. Either way of opening builds an
 * Output and hands it to Start, which yields a device only if there is a context. The constructor
 * makes that context current, and the al calls in the other methods depend on it without naming
 * it.
 */
#include "platform/engine/audio/AudioDevice.h"

#include "platform/engine/audio/AudioClip.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace vexa {
namespace {

/// A source cannot amplify, so the listener does, and each source plays that much softer.
constexpr float Headroom = 2;

} // namespace

struct AudioDevice::Output {
    Output(ALCdevice* device, const ALCint* attributes)
        : Device(device, alcCloseDevice),
          Context(device ? alcCreateContext(device, attributes) : nullptr, alcDestroyContext) {}

    // Declared before Context and so destroyed after it: a context has to go before its device is
    // closed.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> Device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> Context;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    // The blows of a crowded fight add up to more than full scale, and floating-point outputs have no limiter unasked.
    constexpr ALCint Limited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Start(std::make_unique<Output>(alcOpenDevice(nullptr), Limited));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenRecorder() {
    // One channel of floats, so that each sample that Record asks for fills one element of its
    // vector.
    constexpr ALCint Format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 AudioClip::SampleRate,
                                 0};
    return Start(std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), Format));
}

std::unique_ptr<AudioDevice> AudioDevice::Start(std::unique_ptr<Output> output) {
    // This covers both failures, since Output makes no context when the device did not open.
    if (!output->Context) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(output)));
}

AudioDevice::AudioDevice(std::unique_ptr<Output> output) : _output(std::move(output)) {
    alcMakeContextCurrent(_output->Context.get());
    alListenerf(AL_GAIN, Headroom);
}

AudioDevice::~AudioDevice() {
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    // The buffers had to be deleted while the context was current, but it must no longer be
    // current when _output destroys it.
    alcMakeContextCurrent(nullptr);
}

AudioDevice::Channel AudioDevice::OpenChannel() {
    ALuint source = 0;
    alGenSources(1, &source);
    return source;
}

void AudioDevice::CloseChannel(Channel channel) {
    alDeleteSources(1, &channel);
}

void AudioDevice::Play(Channel channel, const AudioClip& clip) {
    // A clip that is new to the map gets 0 here, which alGenBuffers never hands out, so 0 means
    // that the samples are still to be uploaded.
    ALuint& buffer = _buffers[&clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        const auto bytes = static_cast<ALsizei>(clip.Samples.size() * sizeof(int16_t));
        alBufferData(buffer, AL_FORMAT_MONO16, clip.Samples.data(), bytes, AudioClip::SampleRate);
    }
    // OpenAL refuses to change the buffer of a source that is playing.
    alSourceStop(channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(channel);
}

void AudioDevice::Stop(Channel channel) {
    alSourceStop(channel);
}

void AudioDevice::SetGain(Channel channel, float gain) {
    // The listener multiplies by Headroom again: a gain of 1.5 is set as 0.75, within a source's
    // limit of 1, and heard as 1.5.
    alSourcef(channel, AL_GAIN, gain / Headroom);
}

void AudioDevice::SetLooping(Channel channel, bool loops) {
    alSourcei(channel, AL_LOOPING, loops);
}

bool AudioDevice::IsPlaying(Channel channel) const {
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

std::vector<float> AudioDevice::Record(int samples) {
    std::vector<float> mix(samples);
    alcRenderSamplesSOFT(_output->Device.get(), mix.data(), samples);
    return mix;
}

} // namespace vexa
