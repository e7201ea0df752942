/*
 * Drives one channel of the device, or merely counts down the clip's length when there is no
 * device. A voice enters itself in its engine's list when made and leaves it when destroyed.
 */
#include "platform/engine/audio/Voice.h"

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace vexa {

Voice::Voice(AudioEngine& engine) : _engine(engine), _device(engine._device.get()) {
    if (_device) _channel = _device->OpenChannel();
    _engine._voices.push_back(this);
}

Voice::~Voice() {
    std::erase(_engine._voices, this);
    if (_device) _device->CloseChannel(_channel);
}

void Voice::Play(const AudioClip& clip, const AudioGroup* group) {
    _group = group;
    _secondsLeft = clip.Seconds();
    _isPlaying = true;
    // Needs _isPlaying to be set already, and comes before the start so that no sound is heard at
    // an old gain.
    ApplyGain();
    if (_device) _device->Play(_channel, clip);
}

void Voice::Stop() {
    _isPlaying = false;
    if (_device) _device->Stop(_channel);
}

void Voice::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void Voice::SetLooping(bool loops) {
    _loops = loops;
    if (_device) _device->SetLooping(_channel, loops);
}

void Voice::Update(float seconds) {
    if (!_isPlaying) return;

    _secondsLeft -= seconds;
    _isPlaying = _device ? _device->IsPlaying(_channel) : _loops || _secondsLeft > 0;
    // Repeated on every update so that a new group level reaches a clip already under way.
    ApplyGain();
}

void Voice::ApplyGain() {
    if (!_device || !_isPlaying) return;

    // A level of -20 decibels gives a factor of 0.1, and 0 gives 1.
    const float groupGain = _group ? std::pow(10.0f, _group->Decibels / 20) : 1;
    _device->SetGain(_channel, _volume * groupGain);
}

} // namespace vexa
