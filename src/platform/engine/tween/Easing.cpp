/*
 * Maps elapsed time to progress, either by a named formula or by interpolating keys. The formulas
 * are written as curves that start slowly, and `Out` and `InOut` derive the other forms by
 * mirroring them.
 */
#include "platform/engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexa {
namespace {

constexpr float StandardOvershoot = 1.70158f;

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return Quad(t) * Quad(t);
}

float Quint(float t) {
    return Quart(t) * t;
}

float Expo(float t) {
    // Gives about 0.001 rather than 0 at the start; the call operator answers for both ends before
    // it gets here.
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t, float strength) {
    const float overshoot = StandardOvershoot * strength;
    // Negative until `t` reaches overshoot / (overshoot + 1), about 0.63 at strength 1, which is
    // the swing backwards.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    // Two half-size copies, the second turned around: with `Quad`, 0.25 gives 0.5 * 0.5 / 2 =
    // 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Bounce(float t) {
    // One fall and three hops under the same gravity, each a quarter as high as the one before.
    const float time = t * 2.75f;
    // Landings are at 1, 2, 2.5 and 2.75, where the value is 1; the hops between them dip to 0.75,
    // 0.9375 and 0.984375.
    if (time < 1) return Quad(time);
    if (time < 2) return Quad(time - 1.5f) + 0.75f;
    if (time < 2.5f) return Quad(time - 2.25f) + 0.9375f;
    return Quad(time - 2.625f) + 0.984375f;
}

float Follow(std::span<const glm::vec2> keys, float t) {
    // Needs keys in order of time. `next` is strictly later than `t` and the key before it is not,
    // so the division below never has a zero divisor, even with two keys at one time.
    const auto next = std::ranges::find_if(keys, [t](glm::vec2 key) { return key.x > t; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;

    const glm::vec2 previous = *(next - 1);
    return std::lerp(previous.y, next->y, InOut(Sine, (t - previous.x) / (next->x - previous.x)));
}

} // namespace

Easing Easing::Overshoot(float strength) {
    Easing easing(Ease::OutBack);
    easing._overshoot = strength;
    return easing;
}

Easing Easing::Curve(std::span<const glm::vec2> keys) {
    Easing easing;
    // Only a view is stored, so the array must outlive this easing and its copies.
    easing._keys = keys;
    return easing;
}

float Easing::operator()(float time) const {
    // Comes before the clamping, so a curve may start or end at values other than 0 and 1.
    if (!_keys.empty()) return Follow(_keys, time);
    if (time <= 0) return 0;
    // Exactly 1, which `ValueTo` compares against to hand out its target without rounding.
    if (time >= 1) return 1;

    switch (_ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(time);
    case Ease::OutSine: return Out(Sine, time);
    case Ease::InOutSine: return InOut(Sine, time);
    case Ease::InQuad: return Quad(time);
    case Ease::OutQuad: return Out(Quad, time);
    case Ease::InOutQuad: return InOut(Quad, time);
    case Ease::InCubic: return Cubic(time);
    case Ease::OutCubic: return Out(Cubic, time);
    case Ease::InQuart: return Quart(time);
    case Ease::OutQuart: return Out(Quart, time);
    case Ease::OutQuint: return Out(Quint, time);
    case Ease::InExpo: return Expo(time);
    case Ease::OutExpo: return Out(Expo, time);
    case Ease::InOutExpo: return InOut(Expo, time);
    case Ease::InCirc: return Circ(time);
    case Ease::OutCirc: return Out(Circ, time);
    case Ease::InBack: return Back(time, _overshoot);
    // Mirrored by hand, because `Out` takes functions of one argument and `Back` needs its
    // strength too.
    case Ease::OutBack: return 1 - Back(1 - time, _overshoot);
    case Ease::OutBounce: return Bounce(time);
    }
    return time;
}

} // namespace vexa
