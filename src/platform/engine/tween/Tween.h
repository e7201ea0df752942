#pragma once

#include "core/WaitList.h"

#include <memory>

namespace vexa {

class Playback;

/// A handle to an animation that is playing. Dropping it changes nothing, and once the animation is over, or
/// when there never was one, every operation does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Playback> playback) : _playback(std::move(playback)) {}

    bool IsAlive() const;

    /// Leaves everything where it is; the remaining callbacks never run.
    void Stop() const;

    /// Jumps to the end, running the remaining callbacks. A loop finishes its round.
    void Complete() const;

    /// Stops this tween and stands for `next` from now on.
    void Replace(Tween next);

    void SetTimeScale(float scale) const;

    struct Awaiter {
        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> coroutine);
        void await_resume() const {}

        std::shared_ptr<Playback> Awaited;
        Waiter Place;
    };

    /// Waits until the tween is over, whether it finished or was stopped.
    Awaiter operator co_await() const { return {_playback.lock(), {}}; }

private:
    std::weak_ptr<Playback> _playback;
};

} // namespace vexa
