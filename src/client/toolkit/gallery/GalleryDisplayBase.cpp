#include "client/toolkit/gallery/GalleryDisplayBase.h"

#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

/// A fling lasts a second for every this many units per second.
constexpr float Drag = 2000;
/// How much sooner a fling dies beyond a limit.
constexpr float BrakingTimeScale = 20;
constexpr float SpringBackDuration = 0.5f;
constexpr float SlideDuration = 1;

} // namespace

GalleryDisplayBase::GalleryDisplayBase(Node& node, const TouchInput& touch, const CanvasStateBroadcaster& canvasState,
                                       bool resetWhenCanvasOff)
    : Component(node),
      _touch(touch),
      _resetWhenCanvasOff(resetWhenCanvasOff),
      _limits{.Height = node.Size().y, .Rect = {-node.Size().y, 0}} {
    Listen(canvasState.CanvasStateChanged, [this](bool isOn) { isOn ? ManualEnable() : ManualDisable(); });
}

void GalleryDisplayBase::FitOffsetLimits(float lower, float lowestPoint, float roomBelow) {
    _limits.Offset = {lower, std::max(lower, roomBelow - (lowestPoint + _limits.Height))};
}

void GalleryDisplayBase::SlideToOffset(float targetOffset) {
    TweenOffset(targetOffset, SlideDuration, Ease::OutQuad);
}

void GalleryDisplayBase::ManualEnable() {
    if (_input.IsEmpty()) _startListening = MouseActionSet();
}

void GalleryDisplayBase::ManualDisable() {
    StopListening();
    _slidingTween.Stop();
    if (_resetWhenCanvasOff) ChangeOffset(_limits.Offset.Lower);
}

Task<> GalleryDisplayBase::MouseActionSet() {
    co_await NextFrame();

    // A finger that is already down takes the list along from here.
    _onClickOffset = _currentOffset;
    _mouseStartPosition = _touch.CurrentScreenPosition().y;

    _input += _touch.InputDown.Subscribe([this](Vec2 position) { OnInputDown(position); });
    _input += _touch.InputPress.Subscribe(std::bind_front(&GalleryDisplayBase::OnInputPress, this));
    _input += _touch.InputRelease.Subscribe(std::bind_front(&GalleryDisplayBase::OnInputRelease, this));
}

void GalleryDisplayBase::StopListening() {
    _startListening.Cancel();
    _input.Clear();
}

void GalleryDisplayBase::OnInputDown(Vec2 position) {
    _slidingTween.Stop();
    _onClickOffset = _currentOffset;
    _mouseStartPosition = position.y;
}

void GalleryDisplayBase::OnInputPress(Vec2 position, InputDirection direction) {
    // Measured from where the direction locks, so that the list does not jump by the distance of a click.
    if (direction == InputDirection::None) _mouseStartPosition = position.y;
    if (direction == InputDirection::Vertical) ChangeOffset(_onClickOffset + position.y - _mouseStartPosition);
}

void GalleryDisplayBase::OnInputRelease(Vec2, float velocity, InputDirection direction) {
    // Even a tap must end in a spring back, or it would leave the list stranded where it stopped the last one.
    if (direction == InputDirection::Vertical && _limits.Offset.Contains(_currentOffset)) {
        MoveOffset(velocity);
    } else if (!_slidingTween.IsAlive()) {
        EndSlide();
    }
}

void GalleryDisplayBase::MoveOffset(float startingVelocity) {
    const float duration = std::abs(startingVelocity / Drag);
    _slidingTween.Replace(
        Play(Sequence(Animate(startingVelocity, 0, duration, Ease::OutQuad, [this](float v) { SlideGallery(v); }),
                      [this] { EndSlide(); })));
}

void GalleryDisplayBase::SlideGallery(float velocity) {
    ChangeOffset(_currentOffset + DeltaTime() * velocity);
    if (!_limits.Offset.Contains(_currentOffset)) _slidingTween.SetTimeScale(BrakingTimeScale);
}

void GalleryDisplayBase::EndSlide() {
    const float target = std::clamp(_currentOffset, _limits.Offset.Lower, _limits.Offset.Upper);
    if (target != _currentOffset) TweenOffset(target, SpringBackDuration, Ease::OutCubic);
}

void GalleryDisplayBase::TweenOffset(float target, float duration, Ease ease) {
    _slidingTween.Replace(
        Play(Animate(_currentOffset, target, duration, ease, [this](float offset) { ChangeOffset(offset); })));
}

} // namespace vexa
