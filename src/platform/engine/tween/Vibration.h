#pragma once

#include "platform/engine/tween/Easing.h"

#include <glm/vec2.hpp>

namespace vexa {

/// The settings of a shake or a punch. Both start and end at rest.
struct Vibration {
    glm::vec2 Strength{};
    float Duration = 0;
    /// Swings per second.
    float Frequency = 10;
    /// Whether the swings die down over the duration.
    bool Falloff = true;
    Easing Swing{};

    /// The offset from rest of a shake, whose swings scatter; `progress` runs from 0 to 1.
    glm::vec2 ShakeAt(float progress) const;

    /// The offset from rest of a punch, which swings along `Strength` and back.
    glm::vec2 PunchAt(float progress) const;
};

} // namespace vexa
