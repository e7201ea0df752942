/*
 * Builds the shake and the flicker from one rattle that swings along x alone at constant strength;
 * each maps that x to its own effect.
 */
#include "client/toolkit/effects/HitAnimations.h"

namespace vexa {
namespace {

constexpr float ShakeFrequency = 30;

Vibration Rattle(float frequency, float duration) {
    return {.Strength = {1, 0}, .Duration = duration, .Frequency = frequency, .Falloff = false, .Swing = Ease::OutExpo};
}

} // namespace

Animation SidewaysShake(Node& node, Vec2 rest, Vec2 normal, float strength, float duration) {
    // Normalizing makes the length of the blow irrelevant: with a strength of 2, an offset of 0.5
    // moves the node by 1.
    const Vec2 reach = Normalized(Perpendicular(normal)) * strength;
    const auto place = [&node, rest, reach](Vec2 offset) { node.SetPosition(rest + reach * offset.x); };
    return Shake(Rattle(ShakeFrequency, duration), place).Needing(node);
}

Animation WhiteFlicker(IWhiteOut& target, float frequency, float duration) {
    // The negative half of each swing is cut to 0, which leaves gaps between the flashes.
    return Shake(Rattle(frequency, duration), [&target](Vec2 offset) { target.SetWhiteFill(std::max(offset.x, 0.f)); });
}

} // namespace vexa
