/*
 * Chains four bouncing quarter turns, each with its pause, into one round that the base class
 * loops while the canvas is on.
 */
#pragma once

#include "client/toolkit/animations/AnimationBroadcaster.h"

namespace vexa {

/// Ticks the shop's clocks a quarter turn clockwise every second.
class ClockTurnAnimationBroadcaster final : public AnimationBroadcaster {
public:
    ClockTurnAnimationBroadcaster(Node& node, const CanvasStateBroadcaster& canvasState)
        : AnimationBroadcaster(node, canvasState) {}

    /// With the rotation in degrees.
    Event<float> ClockRotationUpdate;

private:
    static constexpr float RotationDuration = 0.3f;
    static constexpr float RotationDelay = 0.7f;

    Animation CoreAnimation() override {
        const auto broadcast = [this](float degrees) { ClockRotationUpdate.Raise(degrees); };

        Animation round;
        // The turns run 90 to 0, 0 to -90, -90 to -180 and -180 to -270. As -270 and 90 look the
        // same, the loop restarts without a visible jump. Each step takes 0.3 + 0.7, one second.
        for (const float target : {0.f, -90.f, -180.f, -270.f}) {
            round.Chain(Animate(target + 90, target, RotationDuration, Ease::OutBounce, broadcast));
            round.Chain(Wait(RotationDelay));
        }
        return round;
    }

    void Reset() override { ClockRotationUpdate.Raise(0); }
};

} // namespace vexa
