#pragma once

#include "client/toolkit/effects/IWhiteOut.h"
#include "client/toolkit/effects/SpriteItem.h"
#include "platform/engine/tween/Easing.h"

namespace vexa {

/// One sprite with a tint, a white flash and a repertoire of squashes, charges and fades.
class SpriteEffect final : public SpriteItem, public IWhiteOut {
public:
    SpriteEffect(Node& node, const EffectTemplate& look) : SpriteItem(node, look, "tinted-sprite") {}

    /// Turns it and makes that its up, for `SetGroundScale`.
    void SetGroundRotation(float degrees);
    /// Scales it and moves it so that its base stays on the ground.
    void SetGroundScale(Vec2 scale);

    void SetWhiteFill(float fill) override { _renderer.SetValue("_AdditiveColor", Vec4(fill)); }
    void SetMixColor(Color color) { _renderer.SetValue("_MixColor", color); }
    void SetMixAlpha(float alpha);

    void PlayPunctuationAnimation(bool killOnFinish);
    void PlayNewStatusAnimation();
    void PlayRemoveStatusAnimation();
    /// Turns for `seconds`, fades for one more, and ends the effect.
    void PlayRotateThenFadeOut(float seconds);

    void PlayGroundPlacementAnimation();
    void PlayAirPlacementAnimation(bool playIdleAfter);

    void PlayActivatedAnimation(float duration);
    void PlayWhiteShakeAnimation(Vec2 normal, float strength, float duration, std::optional<Vec2> restPosition = {});

    void PlayBigMageChargeAnimation(float duration);
    void PlayBigMageReleaseAnimation();
    void PlayTwinCannonChargeAnimation(float duration);
    void PlayTwinCannonReleaseAnimation();
    void PlayNexusGameStartAnimation();
    void PlayNexusChargeAnimation(float duration);
    void PlayNexusChargeReleaseAnimation();

private:
    enum class Footing { Air, Ground };

    void SetScaleOn(Footing footing, Vec2 scale);
    Animation Scaling(Vec2 from, Vec2 to, float duration, Easing easing = {}, Footing footing = Footing::Air);
    Animation Whitening(float from, float to, float duration, Easing easing);

    /// Starts an animation from a pose that is taken at once.
    void StartFrom(Vec2 scale, float whiteFill, Animation animation, Footing footing = Footing::Air);
    void PlayPlacement(Footing footing, Vec2 first, Vec2 second, bool playIdleAfter);
    void PlayIdle(Footing footing);
    void PlayCharge(Vec2 scale, Easing scaleEasing, float whiteFill, float duration);
    void PlayRelease(Vec2 scale, float duration, Easing easing);

    Vec2 _groundDirection{0};
};

} // namespace vexa
