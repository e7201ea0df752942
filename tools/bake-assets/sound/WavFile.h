#pragma once

#include "platform/engine/audio/AudioClip.h"

#include <string>

namespace vexa {

/// The bytes of a WAV file, for listening to a clip outside the game.
std::string WavFileOf(const AudioClip& clip);

} // namespace vexa
