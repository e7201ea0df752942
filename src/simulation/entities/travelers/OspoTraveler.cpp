/*
 * Draws a symbol at each landing and paints it while standing. OnLanded picks the ability and
 * restarts the countdown, Act sets the ability off at the symbol once the countdown is over, and a
 * collision starts the countdown afresh. Leaving the ground before that reports the painting as
 * broken off. Each landing allows one ability.
 */
#include "simulation/entities/travelers/OspoTraveler.h"

namespace vexa {

OspoTraveler::OspoTraveler(EntitySeat seat)
    : Traveler(seat, TE::Ospo,
               {Ospo_Health, Ospo_Health_Mod, Ospo_CollisionDamage, Ospo_CollisionDamage_Mod, Ospo_Speed,
                Ospo_StandingDuration}) {}

void OspoTraveler::ActivateEntity() {
    Traveler::ActivateEntity();
    _ability = Ability::Boost;
    _abilityUsed = false;
    PaintCountdown.ResetBySeconds(Ospo_PaintDuration);
}

void OspoTraveler::OnLanded() {
    PaintCountdown.Reset();
    _abilityUsed = false;

    const int lot = Panel().NextRandomInt(10);
    // With lots 0 to 9, 0 to 4 give the boost, 5 to 8 the slow and 9 the sun.
    if (lot < BoostChance) {
        _ability = Ability::Boost;
    } else {
        _ability = lot < BoostChance + SlowChance ? Ability::Slow : Ability::Sun;
    }
    PaintStarted.Raise();
}

void OspoTraveler::Act() {
    Traveler::Act();
    // The countdown stands still in the air and once the ability is used.
    if (!Transform.IsOnGround() || _abilityUsed || !PaintCountdown.Advance()) return;

    switch (_ability) {
    case Ability::Boost: AoeBoostAbility(); break;
    case Ability::Slow: AoeSlowAbility(); break;
    case Ability::Sun: SunAbility(); break;
    }
    _abilityUsed = true;
    PaintFinished.Raise(true);
}

void OspoTraveler::PostStandingAction() {
    PaintCountdown.Reset();
    if (!_abilityUsed) PaintFinished.Raise(false);
    Traveler::PostStandingAction();
}

void OspoTraveler::OnCollisionStarted(const CollisionStartedArgs& args) {
    Traveler::OnCollisionStarted(args);
    PaintCountdown.Reset();
    if (Transform.IsOnGround()) PaintFinished.Raise(false);
}

void OspoTraveler::AoeBoostAbility() {
    // The body must be moved to the symbol before the cast.
    _boostBody.SetWorldPosition(SymbolPosition());
    for (GameEntity& ally : _boostBody.CastAll()) {
        if (&ally != this) ally.Status.ApplyEffect(OspoBoostEffect);
    }
    OspoBoostActivated.Raise();
}

void OspoTraveler::AoeSlowAbility() {
    _slowBody.SetWorldPosition(SymbolPosition());
    for (GameEntity& target : _slowBody.CastAll()) {
        FacilitateInteraction(target, InteractInfo(*this).AddStatusEffect(OspoSlowEffect));
    }
    OspoSlowActivated.Raise();
}

void OspoTraveler::SunAbility() {
    // On the right side the centre line is 180 degrees, so the fires run from 45 to 315 in steps
    // of 33.75.
    const F64 awayFromWall = Position().X > 0 ? F64::Pi : F64(0);
    const F64 firstAngle = awayFromWall - ArcLength / 2;
    for (int index = 0; index < Ospo_FireProjectile_Count; ++index) {
        Create(PE::OspoFire, SymbolPosition(), F64Vec2::FromAngleToVector(firstAngle + index * ArcDelta));
    }
    OspoSunActivated.Raise();
}

} // namespace vexa
