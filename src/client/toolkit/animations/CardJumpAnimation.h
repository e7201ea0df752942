#pragma once

#include "platform/engine/scene/Vec.h"
#include "platform/engine/tween/Animation.h"

namespace vexa {

/// A card in the middle of its jump. It starts at rest.
struct CardJumpPose {
    Vec2 Scale{1};
    float YPosition = 0;
    float Rotation = 0;
    float WhiteTint = 0;

    friend bool operator==(const CardJumpPose&, const CardJumpPose&) = default;
};

/// The hop with which a card asks to be tapped: it squashes, leaps, trembles in the air and lands.
struct CardJumpAnimation {
    /// `contentRectSize` is the card's height.
    static Animation Jump(float contentRectSize, std::function<void(const CardJumpPose&)> show);

    /// A stretched card rises; a squashed one keeps its bottom edge on the ground.
    static float CalculatePosition(float scale, float contentRectSize);
};

} // namespace vexa
