#pragma once

#include "client/match-scene/visuals/jumpers/TravelerVisual.h"
#include "simulation/entities/travelers/VisaTraveler.h"

namespace vexa {

/// Visa, who turns white as she draws breath for her sound wave.
class VisaVisual final : public TravelerVisual {
public:
    static constexpr JumperLook Look = JumperLook::Traveler("visa", WithKicks);

    VisaVisual(const VisaTraveler& visa, VisualSeat seat);

private:
    void OnSoundWaveCharging(float timeUntilActivation);
    void OnSoundWaveActivated(Vec2 position);

    Tween _whiteFillCharge;
};

} // namespace vexa
