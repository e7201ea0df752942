/*
 * Gives components their access to the engine through their node, and hands each change of enabled
 * state to the scene, which decides whether callbacks run.
 */
#include "platform/engine/scene/Component.h"

#include "platform/engine/scene/Engine.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenRunner.h"

namespace vexa {

Engine& Component::GetEngine() const {
    return _node.GetEngine();
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // Once destroyed, only the flag changes; the scene has its own last `OnDisable` to send.
    if (!IsDestroyed()) GetEngine().GetScene().RefreshLiveState(*this);
}

float Component::DeltaTime() const {
    return GetEngine().DeltaTime();
}

Tween Component::Play(Animation animation) const {
    return GetEngine().Tweens().Play(*this, std::move(animation));
}

Scheduler::Timer Component::NextFrame() const {
    return GetEngine().GetScheduler().NextFrame();
}

Scheduler::Timer Component::Delay(double seconds) const {
    return GetEngine().GetScheduler().Delay(seconds);
}

// The scene calls this after `OnDestroy`, so that callback still finds its subscriptions and tasks
// running.
void Component::EndActivities() {
    _subscriptions.Clear();
    _tasks.CancelAll();
}

} // namespace vexa
