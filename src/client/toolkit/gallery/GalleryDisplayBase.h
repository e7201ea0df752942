#pragma once

#include "client/toolkit/buttons/CanvasStateBroadcaster.h"
#include "client/toolkit/buttons/TouchInput.h"
#include "client/toolkit/gallery/GalleryLimits.h"
#include "platform/engine/tween/Easing.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

/// A list that follows vertical drags anywhere on the screen while its canvas is on, flings, and springs back to its
/// limits. Its node must have its size when it is made.
class GalleryDisplayBase : public Component {
public:
    float CurrentOffset() const { return _currentOffset; }
    const GalleryLimits& Limits() const { return _limits; }

    /// An override calls this and then moves its groups.
    virtual void ChangeOffset(float offset) { _currentOffset = offset; }

protected:
    /// The lower scroll limit of a gallery that starts under the upper bar.
    static constexpr float AdditionalTopOffset = -120;
    /// Room for the lower bar below the last row.
    static constexpr float AdditionalBotOffset = 145;

    GalleryDisplayBase(Node& node, const TouchInput& touch, const CanvasStateBroadcaster& canvasState,
                       bool resetWhenCanvasOff = true);

    /// Lets it scroll from `lower` until `roomBelow` is left under `lowestPoint`, the bottom of its unscrolled content.
    void FitOffsetLimits(float lower, float lowestPoint, float roomBelow = 0);

    void SlideToOffset(float targetOffset);

    /// Its canvas was turned on. It listens from the next frame, so that it misses the touch that did that.
    virtual void ManualEnable();
    virtual void ManualDisable();

    virtual void OnInputDown(Vec2 position);
    virtual void OnInputPress(Vec2 position, InputDirection direction);
    virtual void OnInputRelease(Vec2 position, float velocity, InputDirection direction);

    void OnDestroy() override { StopListening(); }

private:
    Task<> MouseActionSet();
    void StopListening();
    void MoveOffset(float startingVelocity);
    void SlideGallery(float velocity);
    void EndSlide();
    void TweenOffset(float target, float duration, Ease ease);

    const TouchInput& _touch;
    bool _resetWhenCanvasOff;
    GalleryLimits _limits;
    float _currentOffset = 0;
    float _onClickOffset = 0;
    float _mouseStartPosition = 0;
    Tween _slidingTween;
    Subscriptions _input;
    Task<> _startListening;
};

} // namespace vexa
