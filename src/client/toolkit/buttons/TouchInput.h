#pragma once

#include "core/Event.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/Vec.h"

#include <vector>

namespace vexa {

class Camera;
class Engine;

/// The axis that a drag has locked to.
enum class InputDirection { None, Horizontal, Vertical };

/// Tells clicks from drags, and reports the pointer in interface units and in the match's world.
class TouchInput {
public:
    /// How far a press may move and still be a click.
    static constexpr float PressOffsetThreshold = 25;

    explicit TouchInput(Engine& engine);

    Event<Vec2> InputDown;
    /// Every frame of a press, the first included.
    Event<Vec2, InputDirection> InputPress;
    /// With the velocity along the locked axis, in units per second.
    Event<Vec2, float, InputDirection> InputRelease;

    /// Each follows the event above, once there is a gameplay camera.
    Event<Vec2> InputDownWorld;
    Event<Vec2> InputPressWorld;
    Event<Vec2> InputReleaseWorld;

    /// The press has become a drag.
    Event<> PressBecameInvalid;

    void SetGameplayCamera(Camera& camera);

    /// Handlers of a release still see whether the press was a click.
    bool IsClickValid() const { return _isClickValid; }
    Vec2 InitialScreenPosition() const { return _initialScreenPosition; }
    Vec2 CurrentScreenPosition() const;
    Vec2 InputWorldPosition() const;

private:
    struct Sample {
        Vec2 Position;
        double Time;
    };

    void OnPressed(Vec2 position);
    void OnHeld(Vec2 position);
    void OnReleased(Vec2 position);
    void RaiseInWorld(Event<Vec2>& event) const;

    Engine& _engine;
    Ref<Camera> _gameplayCamera;
    /// Oldest first; empty between presses.
    std::vector<Sample> _inputQueue;
    InputDirection _inputDirection = InputDirection::None;
    Vec2 _initialScreenPosition{0};
    bool _isClickValid = false;
    Subscriptions _subscriptions;
};

} // namespace vexa
