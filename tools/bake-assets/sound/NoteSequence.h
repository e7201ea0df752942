#pragma once

#include "tools/bake-assets/sound/SoundVoice.h"

namespace vexa {

/// Plays a layer's `notes` on its voice, one word to a step.
Signal PlayNoteSequence(const SoundVoice& voice, const nlohmann::json& layer);

} // namespace vexa
