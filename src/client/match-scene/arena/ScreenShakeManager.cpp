/*
 * Turns a magnitude into a brief vibration of the node's local position; values below 0.01 are
 * dropped before they can replace a shake that is still running.
 */
#include "client/match-scene/arena/ScreenShakeManager.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

constexpr float WeakestShake = 0.01f;
constexpr float ShakeSeconds = 0.2f;
constexpr float Vibrato = 30;

} // namespace

void ScreenShakeManager::Shake(float magnitude) {
    if (magnitude < WeakestShake) return;

    const Vibration vibration{.Strength = Vec2(magnitude), .Duration = ShakeSeconds, .Frequency = Vibrato};
    _shake.Replace(Play(vexa::Shake(vibration, [this](Vec2 offset) { GetNode().SetPosition(offset); })));
}

} // namespace vexa
