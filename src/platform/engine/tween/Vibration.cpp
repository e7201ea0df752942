#include "platform/engine/tween/Vibration.h"

#include <glm/common.hpp>

#include <cmath>

namespace vexa {
namespace {

glm::vec2 PunchTurningPoint(int swing) {
    return glm::vec2(swing % 2 == 0 ? 1 : -1);
}

glm::vec2 ShakeTurningPoint(int swing) {
    // Steps of the golden angle never repeat, so the path looks random without needing a generator.
    const float angle = 2.39996f * static_cast<float>(swing);
    return {PunchTurningPoint(swing).x * (0.8f + 0.2f * std::cos(angle)), std::sin(angle + 0.6f)};
}

glm::vec2 Offset(const Vibration& vibration, float progress, glm::vec2 (*turningPoint)(int)) {
    if (progress >= 1) return {};

    // The first swing starts in the middle, so it takes half the time of the others.
    const float swings = progress * vibration.Duration * vibration.Frequency + 0.5f;
    const int swing = static_cast<int>(swings);
    const float share = swing == 0 ? 2 * swings - 1 : glm::fract(swings);
    const glm::vec2 from = swing == 0 ? glm::vec2() : turningPoint(swing - 1);

    const float fade = vibration.Falloff ? 1 - progress : 1;
    return glm::mix(from, turningPoint(swing), vibration.Swing(share)) * vibration.Strength * fade;
}

} // namespace

glm::vec2 Vibration::ShakeAt(float progress) const {
    return Offset(*this, progress, ShakeTurningPoint);
}

glm::vec2 Vibration::PunchAt(float progress) const {
    return Offset(*this, progress, PunchTurningPoint);
}

} // namespace vexa
