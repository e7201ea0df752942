#include "platform/engine/tween/Playback.h"

#include <algorithm>

namespace vexa {
namespace {

// Frame times add up with rounding errors; a step must not miss its end by one of those and take a frame longer.
constexpr float TimeTolerance = 1e-5f;

} // namespace

Playback::Playback(Animation animation) : _animation(std::move(animation)), _hasBegun(_animation._steps.size()) {}

bool Playback::IsAlive() const {
    return _state == State::Playing && HasTargets();
}

bool Playback::HasTargets() const {
    return std::ranges::all_of(_animation._targets, [](const auto& target) { return static_cast<bool>(target); });
}

void Playback::Advance(float seconds) {
    _time += seconds * _timeScale;
    ApplyUpToNow();

    while (_animation._loops && IsAlive() && _animation._duration > 0 && _time >= _animation._duration) {
        Rewind();
        ApplyUpToNow();
    }
}

void Playback::Stop() {
    if (_state == State::Playing) _state = State::Over;
}

void Playback::Complete() {
    if (!IsAlive()) return;

    _animation._loops = false;
    _time = _animation._duration;
    ApplyUpToNow();
}

void Playback::ApplyUpToNow() {
    const auto& steps = _animation._steps;
    const auto hasReached = [this](float time) { return time <= _time + TimeTolerance; };
    const auto mayGoOn = [this] { return _state != State::Over && HasTargets(); };

    // Any step may stop or complete this playback or destroy a target, so nothing is assumed from one to the next.
    while (_finishedSteps < steps.size() && hasReached(steps[_finishedSteps].End) && mayGoOn()) {
        const size_t index = _finishedSteps++;
        if (!_animation._loops && steps[index].Start >= _animation._duration) _state = State::RunningLastCallbacks;
        Apply(index, 1);
    }

    for (size_t index = _finishedSteps; index < steps.size() && mayGoOn(); ++index) {
        const Animation::Step& step = steps[index];
        if (step.Start < _time) Apply(index, (_time - step.Start) / (step.End - step.Start));
    }

    if (!_animation._loops && hasReached(_animation._duration)) _state = State::Over;
}

void Playback::Apply(size_t index, float progress) {
    const bool isFirst = !_hasBegun[index];
    _hasBegun[index] = true;
    _animation._steps[index].Apply(progress, isFirst);
}

void Playback::Rewind() {
    _time -= _animation._duration;
    _finishedSteps = 0;
    _hasBegun.assign(_hasBegun.size(), false);
}

} // namespace vexa
