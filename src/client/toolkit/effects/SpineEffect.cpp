/*
 * Shows a skeleton on a child node, so that its turn, mirroring and offset stay apart from the
 * effect's own node. Setters store a value and then rewrite everything that depends on it:
 * ResetTransform combines scale, facing and rotation, and WriteColors combines flash, gray and
 * alpha. CleanUp restores the colours, facing and rotation but keeps the scale.
 */
#include "client/toolkit/effects/SpineEffect.h"

#include "client/toolkit/catalogues/SkeletonLoader.h"
#include "client/toolkit/effects/EffectTemplate.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Engine.h"
#include "platform/engine/skeleton/SkeletonRenderer.h"
#include "platform/engine/tween/Animation.h"

namespace vexa {
namespace {

constexpr float GrayedOut = 0.7f;
constexpr float FlashDuration = 0.5f;

struct Clip {
    std::string_view Name;
    // Seconds that the clip is taken to last at speed 1.
    float ReferenceDuration;
};

Clip ClipOf(AnimaType tag) {
    switch (tag) {
    case AnimaType::Idle: return {"idle", 1};
    case AnimaType::Jump: return {"spin", 0.267f};
    case AnimaType::WeaponAttack_Intro: return {"melee_intro", 1};
    case AnimaType::WeaponAttack_Slash: return {"melee_attack", 0.267f};
    case AnimaType::KickAttack_Intro: return {"kick_intro", 1};
    case AnimaType::KickAttack_Slash: return {"kick_attack", 0.267f};
    default: return {"hit", 1};
    }
}

} // namespace

SpineEffect::SpineEffect(Node& node, const EffectTemplate& look)
    : VisualItem(node),
      _skeletons(look.Skeletons),
      _skeletonNode(node.AddChild("Skeleton")),
      _renderer(look.Place(_skeletonNode.Add<SkeletonRenderer>())) {
    _renderer.SetMaterial(GetEngine().GetGraphics().SharedMaterial("figure"));
    ResetTransform();
}

void SpineEffect::SetSkin(std::string_view skeletonDataName, std::string_view skinName) {
    _renderer.Player().SetSkeleton(_skeletons.GetMiniSkeleton(skeletonDataName), skinName);
}

void SpineEffect::SetAnimation(AnimaType tag, bool /*force*/, bool loop, float overrideDuration) {
    constexpr float ShortestDuration = 0.001f;
    const Clip clip = ClipOf(tag);
    // A jump of 0.267 seconds asked to last 0.534 plays at half speed. The lower bound keeps a
    // duration of 0 from dividing by zero.
    const float speed =
        overrideDuration < 0 ? 1 : clip.ReferenceDuration / std::max(overrideDuration, ShortestDuration);
    _renderer.Player().Play(clip.Name, loop, speed);
}

void SpineEffect::Activate() {
    // Must come before the flash, as it sets the white back to 0. It also ends any graying.
    SetActiveImages(true);
    Play(Animate(1, 0, FlashDuration, Ease::InQuart, [this](float fill) { SetWhiteFill(fill); }));
}

void SpineEffect::SetActiveImages(bool isShown) {
    _renderer.SetEnabled(isShown);
    _whiteFill = 0;
    GrayOut(false);
}

void SpineEffect::SetWhiteFill(float fill) {
    _whiteFill = fill;
    WriteColors();
}

void SpineEffect::GrayOut(bool isGray) {
    _grayVal = isGray ? GrayedOut : 1;
    WriteColors();
}

void SpineEffect::SetAlpha(float alpha) {
    _alpha = alpha;
    WriteColors();
}

void SpineEffect::SetScale(float scale) {
    _scale = scale;
    ResetTransform();
}

void SpineEffect::FlipScale(bool faceRight) {
    _isFlipped = faceRight;
    ResetTransform();
}

void SpineEffect::SetRotation(float degrees) {
    _currentRotation = degrees;
    ResetTransform();
}

void SpineEffect::ResetGroundRotation() {
    const bool isOnTheRight = GetNode().WorldPosition().x > 0;
    // With the facing added in ResetTransform, the skeleton's own angle comes to 90 on the right
    // and 270 on the left, whichever way it faces. An x of exactly 0 counts as left.
    SetRotation(isOnTheRight == _isFlipped ? 90 : 270);
}

Tween SpineEffect::RotationAnimation(float targetRotation, float duration) {
    // The remainder lies within half a turn either way: from 350 to 10 it is 20, so the target is
    // 370. The stored rotation can therefore leave the range 0 to 360.
    const float target = _currentRotation + std::remainder(targetRotation - _currentRotation, 360.f);
    return Play(Animate(_currentRotation, target, duration, Ease::InCubic, [this](float turn) { SetRotation(turn); }));
}

// The skeleton's origin is between its feet, half its height below the point that it should turn about.
void SpineEffect::ResetTransform() {
    // The rotation is the way it faces, so 0 when facing right and 180 when facing left both leave
    // the skeleton upright.
    const float angle = _currentRotation + (_isFlipped ? 0 : 180);
    _skeletonNode.SetScale({_isFlipped ? -_scale : _scale, _scale})
        .SetRotation(angle)
        .SetPosition(DirectionOf(angle - 90) * (_scale / 2));
}

void SpineEffect::CleanUp() {
    // Alpha and facing are set directly because the calls after them write them out:
    // SetActiveImages through WriteColors, SetRotation through ResetTransform.
    _alpha = 1;
    SetActiveImages(true);
    _isFlipped = false;
    SetRotation(0);
}

void SpineEffect::WriteColors() {
    _renderer.SetValue("_AdditiveColor", Color{_whiteFill, _whiteFill, _whiteFill, 1});
    _renderer.SetValue("_MixColor", Color{_grayVal, _grayVal, _grayVal, _alpha});
}

} // namespace vexa
