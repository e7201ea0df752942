/*
 * Forwards each call to a playback that is held only weakly, so a handle whose playback is gone
 * does nothing.
 */
#include "platform/engine/tween/Tween.h"

#include "platform/engine/tween/Playback.h"

namespace vexa {

bool Tween::IsAlive() const {
    const auto playback = _playback.lock();
    return playback && playback->IsAlive();
}

void Tween::Stop() const {
    if (const auto playback = _playback.lock()) playback->Stop();
}

void Tween::Complete() const {
    if (const auto playback = _playback.lock()) playback->Complete();
}

void Tween::Replace(Tween next) {
    Stop();
    *this = std::move(next);
}

void Tween::SetTimeScale(float scale) const {
    if (const auto playback = _playback.lock()) playback->SetTimeScale(scale);
}

// `Awaited` keeps the playback in memory through the wait. `await_suspend` uses it unchecked, as
// it runs only after this returned false.
bool Tween::Awaiter::await_ready() const {
    return !Awaited || !Awaited->IsAlive();
}

void Tween::Awaiter::await_suspend(std::coroutine_handle<> coroutine) {
    Awaited->Waiters.Add(Place, coroutine);
}

} // namespace vexa
