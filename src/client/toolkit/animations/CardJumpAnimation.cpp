/*
 * Builds the timeline of one hop and hands a finished pose to `show` in every frame. Separate
 * tracks for width, height, tint and wobble write into one shared `CardJumpPose`, and a last track
 * as long as the whole jump passes it on. The height track also sets the position, so stretch and
 * rise cannot drift apart.
 */
#include "client/toolkit/animations/CardJumpAnimation.h"

namespace vexa {
namespace {

constexpr float SquashXEndValue = 1.1f;
constexpr float SquashYEndValue = 0.6f;
constexpr float JumpXMiddleValue = 0.8f;
constexpr float JumpFinalSize = 1.12f;
constexpr float WhiteTintAmount = 0.3f;
constexpr float RotationMagnitude = 2;
constexpr float RisePerStretch = 300;

} // namespace

Animation CardJumpAnimation::Jump(float contentRectSize, std::function<void(const CardJumpPose&)> show) {
    // Shared, because the tracks go on writing to it long after this function has returned.
    const auto pose = std::make_shared<CardJumpPose>();
    const auto width = [pose](float scale) { pose->Scale.x = scale; };
    const auto white = [pose](float tint) { pose->WhiteTint = tint; };
    const auto height = [pose, contentRectSize](float scale) {
        pose->Scale.y = scale;
        pose->YPosition = CalculatePosition(scale, contentRectSize);
    };
    // Two frames lean one way and the next two the other. As `calm` goes from 0 to 1 the swing
    // shrinks from 2 to 0, so the card ends upright.
    const auto wobble = [pose, frame = 0](float calm) mutable {
        const float side = frame++ % 4 < 2 ? 1 : -1;
        pose->Rotation = side * RotationMagnitude * (1 - calm);
    };

    // Tracks that share a value must not overlap: width runs 0 to 0.1, to 0.34, to 0.4, then rests
    // until 0.94. The whole hop takes 1.04.
    Animation jump = Together(Animate(1, SquashXEndValue, 0.1f, Ease::InCirc, width),
                              Animate(1, SquashYEndValue, 0.1f, Ease::InCirc, height),
                              At(0.1f, Animate(SquashXEndValue, JumpXMiddleValue, 0.24f, Ease::OutCirc, width)),
                              At(0.1f, Animate(SquashYEndValue, JumpFinalSize, 0.3f, Ease::OutExpo, height)),
                              At(0.1f, Animate(0, WhiteTintAmount, 0.3f, Ease::InExpo, white)),
                              At(0.34f, Animate(JumpXMiddleValue, JumpFinalSize, 0.06f, Ease::OutExpo, width)),
                              At(0.34f, Animate(0, 1, 0.3f, Ease::InExpo, wobble)),
                              At(0.64f, Animate(JumpFinalSize, SquashYEndValue, 0.3f, Ease::InExpo, height)),
                              At(0.64f, Animate(WhiteTintAmount, 0, 0.3f, Ease::OutExpo, white)),
                              At(0.94f, Animate(JumpFinalSize, 1, 0.1f, Ease::Linear, width)),
                              At(0.94f, Animate(SquashYEndValue, 1, 0.1f, Ease::Linear, height)));

    // It ends last, so in every frame it runs last.
    jump.Insert(0, Animation(jump.Duration(), [pose, show = std::move(show)](float, bool) { show(*pose); }));
    return jump;
}

// For a height of 150, a scale of 1.12 lifts the card by 36, while 0.6 lowers it by 30, just what
// its half height loses.
float CardJumpAnimation::CalculatePosition(float scale, float contentRectSize) {
    return (scale - 1) * (scale > 1 ? RisePerStretch : contentRectSize / 2);
}

} // namespace vexa
