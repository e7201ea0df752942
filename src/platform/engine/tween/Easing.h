#pragma once

#include <glm/vec2.hpp>

#include <span>

namespace vexa {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    OutQuart,
    OutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    OutBounce,
};

/// Turns the share of a tween's time that has passed into the share of its way that is done.
class Easing {
public:
    /// Converts, so that any `Ease` can be passed where an easing is asked for.
    constexpr Easing(Ease ease = Ease::OutQuad) : _ease(ease) {}

    /// Swings past the end and comes back; a strength of 1 is `Ease::OutBack`.
    static Easing Overshoot(float strength);

    /// Passes smoothly through (time, value) keys and ends on the last one. The keys are not copied.
    static Easing Curve(std::span<const glm::vec2> keys);

    float operator()(float time) const;

private:
    Ease _ease;
    float _overshoot = 1;
    std::span<const glm::vec2> _keys;
};

} // namespace vexa
