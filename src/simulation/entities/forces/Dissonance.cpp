/*
 * Does all its work in one update: a strip is cast at successive angles across the arc, each
 * target found is hit, and the force finishes.
 */
#include "simulation/entities/forces/Dissonance.h"

#include <algorithm>

namespace vexa {

void Dissonance::UpdateEntity() {
    const F64 firstAngle = F64Vec2::UnsignedAngleFromRight(InitialDirectionSigned()) - ArcLength / 2;
    // Neighbouring strips overlap, so several casts can find the same target; the list keeps it to
    // one hit.
    std::vector<int> alreadyHit;
    for (int strip = 0; strip <= StripCount; ++strip) {
        // The step is 90 / 8 = 11.25 degrees, so a caster facing right sweeps from -45 to +45 in
        // nine casts.
        const F64 angle = firstAngle + ArcLength / StripCount * strip;
        _stripBody.OverrideShape(Shape::RotRect(StripLength, StripHeight, angle));
        // The shift by half a length, 3.5, makes the strip reach outward from the origin instead
        // of lying centred on it.
        _stripBody.SetLocalPosition(F64Vec2::FromAngleToVector(angle) * (StripLength / 2));

        for (GameEntity& target : _stripBody.CastAll()) {
            if (std::ranges::count(alreadyHit, target.EntityGId) > 0) continue;
            alreadyHit.push_back(target.EntityGId);
            FacilitateInteraction(target, DissonanceHitEffect(target));
        }
    }
    Finish();
}

InteractInfo Dissonance::DissonanceHitEffect(const GameEntity& target) {
    const F64 lifetime = AtLevel(NerfDuration, NerfDuration_Mod);
    const ContinuousEffect slow(StatusId::DissonanceSlow, MaxNerfStacks, lifetime,
                                ModifierEffect::Multiply(ModifierType::Speed, SpeedNerf));
    const ContinuousEffect weaken(StatusId::DissonanceWeaken, MaxNerfStacks, lifetime,
                                  ModifierEffect::Multiply(ModifierType::Power, PowerNerf));
    return InteractInfo(*this)
        .AddCollisionEffect({.Direction = VectorTo(target), .Magnitude = StunDuration})
        .AddStatusEffect(slow)
        .AddStatusEffect(weaken);
}

} // namespace vexa
