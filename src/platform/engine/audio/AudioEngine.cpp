/*
 * Passes the time since the last frame to every voice.
 */
#include "platform/engine/audio/AudioEngine.h"

#include "platform/engine/audio/Voice.h"

namespace vexa {

void AudioEngine::Update(float seconds) {
    for (Voice* voice : _voices) voice->Update(seconds);
}

} // namespace vexa
