#pragma once

#include "platform/engine/audio/AudioClip.h"

#include <nlohmann/json_fwd.hpp>

namespace vexa {

/// Turns a recipe (see docs/assets.md) into a clip, the same one every time. Its layers may name `instruments`.
AudioClip Synthesise(const nlohmann::json& recipe, const nlohmann::json& instruments);

} // namespace vexa
