/*
 * Starts the hit animations of a node and keeps the tween of each kind, so that a new hit first
 * finishes the previous one of its kind.
 */
#include "client/toolkit/effects/AnimationSequenceManager.h"

#include "client/toolkit/effects/HitAnimations.h"
#include "client/toolkit/effects/VisualItem.h"

namespace vexa {
namespace {

constexpr float FlickerFrequency = 20;

Tween PlayOn(Node& node, Animation animation) {
    const auto* effect = node.GetAbove<VisualItem>();
    return effect ? effect->Play(std::move(animation)) : node.Play(std::move(animation));
}

} // namespace

void AnimationSequenceManager::ShakeTransform(Node& node, Vec2 normal, float strength, float duration) {
    // Must come before `node.Position()` is read: otherwise a second hit would take a position in
    // mid-shake for the resting place, and the node would drift.
    _shakeTransformTween.Complete();
    _shakeTransformTween = PlayOn(node, SidewaysShake(node, node.Position(), normal, strength, duration));
}

void AnimationSequenceManager::HitWhiteEffectAnimation(Node& node, float duration, IWhiteOut& whiteOut) {
    _hitWhiteEffectTween.Complete();
    _hitWhiteEffectTween = PlayOn(node, WhiteFlicker(whiteOut, FlickerFrequency, duration));
}

} // namespace vexa
