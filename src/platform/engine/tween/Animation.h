#pragma once

#include "platform/engine/scene/Ref.h"
#include "platform/engine/tween/Easing.h"
#include "platform/engine/tween/Vibration.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vexa {

/// What is to change and when. It does nothing until it is played:
///
///     _pop = Play(Sequence(ScaleTo(card, 1, 0.25f, Ease::OutBack), Wait(1), [this] { Hide(); }));
///
/// Any callable without arguments is an animation that takes no time. Those at the very end are completion
/// callbacks: they already find the tween finished, and they run on `Complete` but not on `Stop`.
class [[nodiscard]] Animation {
public:
    /// Receives a step's linear progress from 0 to 1, and whether the step has just begun.
    using Applier = std::function<void(float progress, bool isFirst)>;

    struct Step {
        float Start = 0;
        float End = 0;
        Applier Apply;
    };

    Animation() = default;
    Animation(float duration, Applier apply);

    template <std::invocable Callback>
    Animation(Callback callback)
        : Animation(0, [callback = std::move(callback)](float, bool) mutable { callback(); }) {}

    /// Appends `next` after everything that is here.
    Animation& Chain(Animation next);

    /// Lets `other` start `time` seconds after the start.
    Animation& Insert(float time, Animation other);

    Animation Then(Animation next) &&;
    Animation Delayed(float seconds) &&;

    /// Repeats until stopped. Only the outermost animation can loop.
    Animation Looped() &&;

    /// Stops the tween as soon as `target` is destroyed.
    Animation Needing(const SceneObject& target) &&;

    float Duration() const { return _duration; }

private:
    friend class Playback;

    /// In the order in which they end: when a frame spans several, each must find what the ones before it left.
    std::vector<Step> _steps;
    std::vector<Ref<const SceneObject>> _targets;
    float _duration = 0;
    bool _loops = false;
};

Animation Wait(float seconds);

/// One after the other.
template <std::convertible_to<Animation>... Parts>
Animation Sequence(Parts... parts) {
    Animation sequence;
    (sequence.Chain(std::move(parts)), ...);
    return sequence;
}

/// All at once; lasts as long as the longest.
template <std::convertible_to<Animation>... Parts>
Animation Together(Parts... parts) {
    Animation group;
    (group.Insert(0, std::move(parts)), ...);
    return group;
}

/// Starts `part` late; for writing a timetable inside `Together`.
Animation At(float time, Animation part);

/// Hands `set` every value from what `get` returns when the step begins to `to`: a float, a vector or a colour.
template <std::invocable Getter, class Value = std::decay_t<std::invoke_result_t<Getter>>, class Setter>
Animation ValueTo(Getter get, std::type_identity_t<Value> to, float duration, Easing easing, Setter set) {
    return {duration, [=, from = to](float progress, bool isFirst) mutable {
                if (isFirst) from = get();
                const float share = easing(progress);
                if constexpr (requires { to - from; }) {
                    set(share == 1 ? to : from + (to - from) * share);
                } else {
                    set(Lerp(from, to, share));
                }
            }};
}

/// Hands `set` every value between `from` and `to`.
template <class Setter>
Animation Animate(float from, float to, float duration, Easing easing, Setter set) {
    return ValueTo([from] { return from; }, to, duration, easing, std::move(set));
}

template <class Value, class Setter>
    requires std::is_class_v<Value>
Animation Animate(Value from, Value to, float duration, Easing easing, Setter set) {
    return ValueTo([from] { return from; }, to, duration, easing, std::move(set));
}

/// Hands `set` the offset from rest of a shake.
Animation Shake(const Vibration& vibration, std::function<void(glm::vec2 offset)> set);

} // namespace vexa
