/*
 * Shows Visa's sound wave in two phases: charging whitens her figure over the time left, and
 * activation spawns the explosion and clears the white. The wave's cooldown has a gauge on the
 * status bar.
 */
#include "client/match-scene/visuals/travelers/VisaVisual.h"

#include "platform/engine/tween/Tweens.h"

namespace vexa {

VisaVisual::VisaVisual(const VisaTraveler& visa, VisualSeat seat) : TravelerVisual(visa, seat, Look) {
    StatusBar().AddCounterListener(visa.WaveCooldown);
    Listen(visa.SoundWaveCharging, [this](F64 seconds) { OnSoundWaveCharging(ToFloat(seconds)); });
    Listen(visa.SoundWaveActivated, [this](F64Vec2 position) { OnSoundWaveActivated(ToVector2(position)); });
}

void VisaVisual::OnSoundWaveCharging(float timeUntilActivation) {
    PlaySound(ClipType::Charge_Low);
    Exclaim(0.5f);
    // Without a figure there is nothing to whiten, but the sound and the exclamation still come.
    if (SpineEffect* figure = Figure()) {
        _whiteFillCharge.Replace(figure->Play(
            Animate(0, 1, timeUntilActivation, Ease::OutSine, [figure](float fill) { figure->SetWhiteFill(fill); })));
    }
}

void VisaVisual::OnSoundWaveActivated(Vec2 position) {
    PlaySound(ClipType::Visa_Wave);
    SpawnAt(VisualItemType::SoundWaveExplosion, position);
    // The charge is stopped before the fill is reset, or a tween still running could whiten her
    // again.
    _whiteFillCharge.Stop();
    if (Figure()) Figure()->SetWhiteFill(0);
}

} // namespace vexa
