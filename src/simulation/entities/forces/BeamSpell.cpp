/*
 * Stretches a beam from its start to the computed endpoint and strikes the enemies inside at a
 * fixed tick interval.
 */
#include "simulation/entities/forces/BeamSpell.h"

namespace vexa {

void BeamSpell::OnActivated() {
    _hitCoolDown.Reset(TicksPerHit);
    // Counts hits, not ticks: 10 hits at 4 ticks each.
    _lifeCountDown.Reset(HitCount);

    const F64Vec2 direction = InitialDirectionSigned();
    _startPoint = Position();
    _endPoint = PhysicsCalculations::CalculateGroundEndpoint(_startPoint, direction);
    // BeamSize reads both points, so they must be set before this.
    _beamBody.OverrideShape(Shape::RotRect(BeamSize().X, BeamWidth, F64::Atan2(direction.Y, direction.X)));
    // The shape is centred: from (0, 0) to (10, 4) it sits at (5, 2).
    Transform.ForcePosition((_startPoint + _endPoint) * F64::Half);
}

void BeamSpell::UpdateEntity() {
    if (!_hitCoolDown.Advance()) return;

    for (GameEntity& target : _beamBody.CastAll()) {
        F64 damage = CalculatePower(AtLevel(Beam_Damage, Beam_Damage_Mod));
        if (target.EntityTypeUnion.IsNexus()) damage *= NexusDamageFactor;
        FacilitateInteraction(target, KnockBackInfo(InitialDirectionSigned(), damage));
    }
    _hitCoolDown.Reset();
    if (_lifeCountDown.Advance()) Finish();
}

} // namespace vexa
