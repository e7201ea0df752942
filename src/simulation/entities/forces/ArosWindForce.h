/*
 * Declares a timed force whose rectangle is set from outside, first with a direction and then by
 * position and size, and whose events report those changes.
 */
#pragma once

#include "simulation/components/Counter.h"
#include "simulation/entities/forces/Force.h"

namespace vexa {

/// The strip of wind behind Aros, which hastens its side.
class ArosWindForce final : public Force {
public:
    static constexpr F64 Lifetime = F64(15);
    static constexpr F64 Aros_WindSpeedBoost = F64::Ratio(3, 2);
    // The 1/2 is the duration, so an ally that leaves the wind soon loses the boost.
    static constexpr ContinuousEffect WindEffect{StatusId::ArosWind, Renewing, F64::Ratio(1, 2),
                                                 ModifierEffect::Multiply(ModifierType::Speed, Aros_WindSpeedBoost)};

    explicit ArosWindForce(EntitySeat seat) : Force(seat, FE::ArosWind) {}

    /// In radians.
    Event<F64> RotationSet;
    // Raised by both the first setup and later resizing.
    Event<F64Vec2> SizeSet;

    void InitializeWindRect(F64Vec2 direction, F64Vec2 startingSize);
    void SetWindSizeAndPosition(F64Vec2 position, F64Vec2 size);

private:
    void OnActivated() override { _lifeCountDown.ResetBySeconds(Lifetime); }
    void UpdateEntity() override;

    // A 1 by 1 shape holds the place until InitializeWindRect sets the real one.
    CastHelperBody _windBody{*this, Shape::RotRect(F64(1), F64(1), F64(0)), Allies(), EntityLayer::Units};
    Counter _lifeCountDown;
};

} // namespace vexa
