#pragma once

#include "core/WaitList.h"
#include "platform/engine/tween/Animation.h"

namespace vexa {

/// One run of an animation. Game code holds a `Tween` to it.
class Playback {
public:
    explicit Playback(Animation animation);

    bool IsAlive() const;
    void SetTimeScale(float scale) { _timeScale = scale; }

    void Advance(float seconds);
    void Stop();
    void Complete();

    /// The tasks that wait for the end.
    WaitList Waiters;

private:
    enum class State { Playing, RunningLastCallbacks, Over };

    bool HasTargets() const;
    void ApplyUpToNow();
    void Apply(size_t index, float progress);
    void Rewind();

    Animation _animation;
    std::vector<bool> _hasBegun;
    size_t _finishedSteps = 0;
    float _time = 0;
    float _timeScale = 1;
    State _state = State::Playing;
};

} // namespace vexa
