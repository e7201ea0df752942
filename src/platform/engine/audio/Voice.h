#pragma once

#include "platform/engine/audio/AudioDevice.h"

namespace vexa {

class AudioEngine;
struct AudioGroup;

/// Plays one clip at a time. It must not outlive its engine, nor the clip and group that it plays.
class Voice {
public:
    explicit Voice(AudioEngine& engine);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Starts from the beginning. With no group, only the voice's own volume counts.
    void Play(const AudioClip& clip, const AudioGroup* group = nullptr);
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    bool IsLooping() const { return _loops; }
    void SetLooping(bool loops);

private:
    friend class AudioEngine;

    void Update(float seconds);
    void ApplyGain();

    AudioEngine& _engine;
    AudioDevice* _device;
    AudioDevice::Channel _channel = 0;
    const AudioGroup* _group = nullptr;
    float _secondsLeft = 0;
    float _volume = 1;
    bool _loops = false;
    bool _isPlaying = false;
};

} // namespace vexa
