#pragma once

#include "core/Event.h"
#include "core/Scheduler.h"
#include "core/TaskScope.h"
#include "platform/engine/scene/Ref.h"

#include <cstdint>

namespace vexa {

class Animation;
class Engine;
class Node;
class Tween;

/// One behaviour or look of a node, made by `node.Add<T>(...)`. Its constructor takes the node first and does the
/// setting up. Whatever it starts through `Run`, `Listen` and `Play` ends when it is destroyed, and not before.
class Component : public SceneObject {
public:
    Node& GetNode() const { return _node; }
    Engine& GetEngine() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Enabled, on an active node.
    bool IsLive() const { return _isLive; }

protected:
    explicit Component(Node& node) : _node(node) {}

    /// It has become live: right after construction on an active node, and whenever it is switched back on.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first update of any kind.
    virtual void OnStart() {}
    /// After `OnDisable`, when its node is destroyed. Neither is called when the whole engine goes.
    virtual void OnDestroy() {}

    /// Seconds that this frame lasts.
    float DeltaTime() const;

    template <class T>
    void Run(Task<T> task) {
        if (!IsDestroyed()) _tasks.Start(std::move(task));
    }

    template <class Source, class Handler>
    void Listen(Source& event, Handler handler) {
        if (!IsDestroyed()) _subscriptions += event.Subscribe(std::move(handler));
    }

    /// See tween/Tweens.h.
    Tween Play(Animation animation) const;

    /// To be awaited.
    Scheduler::Timer NextFrame() const;
    Scheduler::Timer Delay(double seconds) const;

private:
    friend class Scene;

    static constexpr uint8_t FixedPhase = 1;
    static constexpr uint8_t UpdatePhase = 2;
    static constexpr uint8_t LatePhase = 4;

    // Override these as needed. Reaching one of the defaults shows that it is not, and it is not called again.
    virtual void OnFixedUpdate() { _phases &= ~FixedPhase; }
    virtual void OnUpdate() { _phases &= ~UpdatePhase; }
    virtual void OnLateUpdate() { _phases &= ~LatePhase; }

    void EndActivities();

    Node& _node;
    bool _isEnabled = true;
    bool _isAdmitted = false;
    bool _isLive = false;
    bool _hasStarted = false;
    bool _isListed = false;
    uint8_t _phases = FixedPhase | UpdatePhase | LatePhase;
    Subscriptions _subscriptions;
    TaskScope _tasks;
};

} // namespace vexa
