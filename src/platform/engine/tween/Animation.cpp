/*
 * Builds timetables by merging the steps of one animation into another, shifted in time. `Chain`,
 * `Then`, `Delayed`, `At` and `Wait` all come down to `Insert`, which keeps the steps ordered by
 * their end.
 */
#include "platform/engine/tween/Animation.h"

#include <algorithm>

namespace vexa {

Animation::Animation(float duration, Applier apply) : _duration(std::max(duration, 0.0f)) {
    _steps.push_back({0, _duration, std::move(apply)});
}

Animation& Animation::Chain(Animation next) {
    return Insert(_duration, std::move(next));
}

Animation& Animation::Insert(float time, Animation other) {
    for (Step& step : other._steps) {
        // Among equal ends the newcomer goes last, so a callback chained to a step of 0.25 seconds
        // runs after that step's final value.
        const auto place = std::ranges::upper_bound(_steps, time + step.End, {}, &Step::End);
        _steps.insert(place, {time + step.Start, time + step.End, std::move(step.Apply)});
    }
    _targets.insert(_targets.end(), other._targets.begin(), other._targets.end());
    // A part that ends earlier does not shorten the whole.
    _duration = std::max(_duration, time + other._duration);
    return *this;
}

Animation Animation::Then(Animation next) && {
    return std::move(Chain(std::move(next)));
}

Animation Animation::Delayed(float seconds) && {
    return At(seconds, std::move(*this));
}

Animation Animation::Looped() && {
    _loops = true;
    return std::move(*this);
}

Animation Animation::Needing(const SceneObject& target) && {
    _targets.emplace_back(target);
    return std::move(*this);
}

Animation Wait(float seconds) {
    // An empty part has no steps, so inserting it only stretches the duration to `seconds`.
    return At(seconds, {});
}

Animation At(float time, Animation part) {
    Animation late;
    late.Insert(time, std::move(part));
    return late;
}

Animation Shake(const Vibration& vibration, std::function<void(glm::vec2)> set) {
    return {vibration.Duration,
            [vibration, set = std::move(set)](float progress, bool) { set(vibration.ShakeAt(progress)); }};
}

} // namespace vexa
