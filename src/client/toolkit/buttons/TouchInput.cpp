/*
 * Turns the engine pointer's press, hold and release into click and drag events, in screen and
 * world coordinates. OnPressed queues the first sample, OnHeld adds one per call and locks the
 * drag axis at most once per press, and OnReleased computes a velocity and empties the queue. A
 * non-empty queue marks a press under way, so a hold or release without one is ignored.
 */
#include "client/toolkit/buttons/TouchInput.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {
namespace {

/// The release velocity is measured over this many frames.
constexpr size_t MaxInputCount = 15;
// Keeps the velocity finite when press and release fall at the same engine time.
constexpr double ShortestMeasuredTime = 0.001;

float Along(InputDirection direction, Vec2 offset) {
    if (direction == InputDirection::None) return 0;
    return direction == InputDirection::Horizontal ? offset.x : offset.y;
}

} // namespace

TouchInput::TouchInput(Engine& engine) : _engine(engine) {
    Pointer& pointer = engine.GetPointer();
    // The handlers capture this, so the object must stay at one address while they are subscribed.
    _subscriptions += pointer.Pressed.Subscribe([this](Vec2 position) { OnPressed(position); });
    _subscriptions += pointer.Held.Subscribe([this](Vec2 position) { OnHeld(position); });
    _subscriptions += pointer.Released.Subscribe([this](Vec2 position) { OnReleased(position); });
}

void TouchInput::SetGameplayCamera(Camera& camera) {
    _gameplayCamera = camera;
}

Vec2 TouchInput::CurrentScreenPosition() const {
    return _engine.GetPointer().Position();
}

Vec2 TouchInput::InputWorldPosition() const {
    return _gameplayCamera ? _gameplayCamera->ScreenToWorld(CurrentScreenPosition()) : Vec2(0);
}

void TouchInput::OnPressed(Vec2 position) {
    _initialScreenPosition = position;
    _isClickValid = true;
    _inputQueue.push_back({position, _engine.Time()});

    InputDown.Raise(position);
    RaiseInWorld(InputDownWorld);
}

void TouchInput::OnHeld(Vec2 position) {
    if (_inputQueue.empty()) return;

    const Vec2 moved = glm::abs(position - _initialScreenPosition);
    // An offset of (20, 16) is about 25.6 long and locks Horizontal; (15, 20) is exactly 25 and
    // stays a click. A tie between the axes gives Vertical.
    if (_inputDirection == InputDirection::None && glm::length(moved) > PressOffsetThreshold) {
        _inputDirection = moved.x > moved.y ? InputDirection::Horizontal : InputDirection::Vertical;
        PressBecameInvalid.Raise();
        _isClickValid = false;
    }

    if (_inputQueue.size() == MaxInputCount) _inputQueue.erase(_inputQueue.begin());
    _inputQueue.push_back({position, _engine.Time()});

    InputPress.Raise(position, _inputDirection);
    RaiseInWorld(InputPressWorld);
}

void TouchInput::OnReleased(Vec2 position) {
    if (_inputQueue.empty()) return;

    const Sample oldest = _inputQueue.front();
    const auto time = static_cast<float>(std::max(_engine.Time() - oldest.Time, ShortestMeasuredTime));
    // Moving 60 units in 0.2 seconds along the locked axis gives 300; a click gives 0, since Along
    // returns 0 for None.
    InputRelease.Raise(position, Along(_inputDirection, position - oldest.Position) / time, _inputDirection);
    RaiseInWorld(InputReleaseWorld);

    _inputDirection = InputDirection::None;
    _inputQueue.clear();
    _isClickValid = true;
}

// Checks the camera itself because InputWorldPosition gives the origin without one, which would
// look like a real point.
void TouchInput::RaiseInWorld(Event<Vec2>& event) const {
    if (_gameplayCamera) event.Raise(InputWorldPosition());
}

} // namespace vexa
