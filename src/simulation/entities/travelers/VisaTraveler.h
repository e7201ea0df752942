/*
 * Declares a traveler whose wave is driven by two counters and one flag, with its tuning values
 * held as compile-time fixed-point constants. The counters and events are public, while the steps
 * that drive them are private.
 */
#pragma once

#include "simulation/entities/travelers/Traveler.h"

namespace vexa {

/// Sends out a sound wave whenever anyone is near, which throws enemies back and hastens friends.
class VisaTraveler final : public Traveler {
public:
    static constexpr int Visa_Health = 450;
    static constexpr int Visa_Health_Mod = 45;
    static constexpr F64 Visa_CollisionDamage = F64(60);
    static constexpr F64 Visa_CollisionDamage_Mod = F64(6);
    static constexpr F64 Visa_Speed = F64(7);
    static constexpr F64 Visa_StandingDuration = F64(4);

    // An eighth, like the halves below, is a binary fraction, so these ratios hold exactly with
    // nothing truncated.
    static constexpr F64 Visa_StartingWaveCooldown = F64::Ratio(1, 8);
    static constexpr F64 Visa_WaveCooldown = F64(6);
    static constexpr F64 ChargingDuration = F64::Ratio(1, 2);
    static constexpr F64 DetectionRange = F64(6);
    static constexpr F64 Visa_WaveDamage = F64(150);
    static constexpr F64 Visa_WaveDamage_Mod = F64(15);
    static constexpr F64 Wave_Speed_Boost = F64::Ratio(3, 2);
    static constexpr ContinuousEffect VisaRhythm{StatusId::VisaRhythm, 2, F64(20),
                                                 ModifierEffect::Multiply(ModifierType::Speed, Wave_Speed_Boost)};

    explicit VisaTraveler(EntitySeat seat);

    Counter WaveCastTime;
    Counter WaveCooldown;
    /// The seconds until the wave.
    Event<F64> SoundWaveCharging;
    /// Where the wave starts.
    Event<F64Vec2> SoundWaveActivated;

private:
    void ActivateEntity() override;
    void Act() override;
    void VisaSoundWave();

    // The mask joins travelers, minions, buildings and crystals (1 + 16 + 128 + 2 = 147), so a
    // nexus in range neither starts a charge nor is reached by the wave.
    CastHelperBody _waveBody{*this, Shape::Circle(DetectionRange), Others(),
                             EntityLayer::Units | EntityLayer::Crystals};
    bool _charging = false;
};

} // namespace vexa
