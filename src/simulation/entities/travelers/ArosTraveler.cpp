/*
 * Trails wind behind early jumps and pushes enemies on landing. The Jumped event starts a strip
 * and stores where the jump began, Act then stretches it, and a collision, a bounce off the top or
 * a landing lets go of the pointer. Letting go only ends the stretching; the strip entity itself
 * is not touched.
 */
#include "simulation/entities/travelers/ArosTraveler.h"

#include "simulation/entities/forces/ArosWindForce.h"

namespace vexa {

ArosTraveler::ArosTraveler(EntitySeat seat)
    : Traveler(seat, TE::Aros,
               {Aros_Health, Aros_Health_Mod, Aros_CollisionDamage, Aros_CollisionDamage_Mod, Aros_Speed,
                Aros_StandingDuration}) {
    JumpBehaviour.Jumped.Subscribe([this](const JumpedArgs& jump) { ArosGustIfNeeded(jump); }).Detach();
}

void ArosTraveler::ActivateEntity() {
    // First, because the launch is a jump too.
    _windJumpCount = 0;
    _gotHit = false;
    Traveler::ActivateEntity();
}

void ArosTraveler::ArosGustIfNeeded(const JumpedArgs& jump) {
    // The launch counts as jump one, so the second jump is the last with wind; a collision ends it
    // earlier, for the rest of this life.
    if (_gotHit || _windJumpCount >= MaxWindJumps) return;

    _arosWind = &static_cast<ArosWindForce&>(Create(FE::ArosWind, Position()));
    _arosWind->InitializeWindRect(jump.Direction, {0, WindHeight});
    _initialPosition = Position();
    ++_windJumpCount;
}

void ArosTraveler::Act() {
    Traveler::Act();
    if (!_arosWind) return;
    // From (0, 0) to (4, 0) the strip is centred on (2, 0) with length 4.
    _arosWind->SetWindSizeAndPosition((Position() + _initialPosition) * F64::Half,
                                      {F64Vec2::Distance(Position(), _initialPosition), WindHeight});
}

void ArosTraveler::OnCollisionStarted(const CollisionStartedArgs& args) {
    Traveler::OnCollisionStarted(args);
    _arosWind = nullptr;
    _gotHit = true;
}

void ArosTraveler::OnTouchedTop(F64Vec2 velocity) {
    Traveler::OnTouchedTop(velocity);
    // A strip that this very bounce began is let go too, and never gets a length.
    _arosWind = nullptr;
}

void ArosTraveler::OnLanded() {
    _arosWind = nullptr;
    for (GameEntity& target : _windPushBody.CastAll()) {
        FacilitateInteraction(target, InteractInfo(*this).AddCollisionEffect({VectorTo(target)}));
    }
}

} // namespace vexa
