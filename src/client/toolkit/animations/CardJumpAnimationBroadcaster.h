#pragma once

#include "client/toolkit/animations/AnimationBroadcaster.h"
#include "client/toolkit/animations/CardJumpAnimation.h"

namespace vexa {

/// Makes the rewards of a road that can be claimed jump together.
class CardJumpAnimationBroadcaster final : public AnimationBroadcaster {
public:
    CardJumpAnimationBroadcaster(Node& node, const CanvasStateBroadcaster& canvasState, float contentRectSize = 150)
        : AnimationBroadcaster(node, canvasState), _contentRectSize(contentRectSize) {}

    Event<const CardJumpPose&> JumpAnimationUpdated;

private:
    /// The rest between two jumps.
    static constexpr float TimeStartOffset = 1;

    Animation CoreAnimation() override {
        const auto broadcast = [this](const CardJumpPose& pose) { JumpAnimationUpdated.Raise(pose); };
        return CardJumpAnimation::Jump(_contentRectSize, broadcast).Then(Wait(TimeStartOffset));
    }

    void Reset() override { JumpAnimationUpdated.Raise({}); }

    float _contentRectSize;
};

} // namespace vexa
