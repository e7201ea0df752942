#include "simulation/entities/travelers/FlikkTraveler.h"

namespace vexa {

FlikkTraveler::FlikkTraveler(EntitySeat seat)
    : Traveler(seat, TE::Flikk,
               {Flikk_Health, Flikk_Health_Mod, Flikk_CollisionDamage, Flikk_CollisionDamage_Mod, Flikk_Speed,
                Flikk_StandingDuration}) {}

void FlikkTraveler::ActivateEntity() {
    // The first time of standing goes by whether the last life placed its trap.
    Traveler::ActivateEntity();
    _isInvisible = false;
    _placedTrap = false;
    _cardsThrown = false;
    InvisibilityCounter.Reset(Flikk_InvisibilityCardRequirement);
}

void FlikkTraveler::DeactivateEntity() {
    Traveler::DeactivateEntity();
    _cardTracker.ForceForgetAll();
}

void FlikkTraveler::Act() {
    Traveler::Act();
    if (_placedTrap && !_cardsThrown) ThrowCards();

    if (_isInvisible && InvisibilityCounter.Advance()) {
        _isInvisible = false;
        InvisibilityCounter.Reset(Flikk_InvisibilityCardRequirement);
        InvisibilityStateChanged.Raise(false);
    }
}

F64 FlikkTraveler::StandingDuration() const {
    return _placedTrap ? Flikk_StandingDuration : Flikk_TrapStandingDuration;
}

void FlikkTraveler::PostStandingAction() {
    if (!_placedTrap) {
        _placedTrap = true;
        PlacedTrap.Raise();
        PlaceTrap(HE::FlikkTrick);
    }
    Traveler::PostStandingAction();
}

void FlikkTraveler::ThrowCards() {
    const ContactBody* target = _cardThrowDetectionBody.CastFirst();
    if (!target) return;

    const F64 firstAngle = AngleTo(target->Entity()) - ArcLength / 2;
    for (int index = 0; index < CardCount; ++index) {
        GameEntity& card =
            Create(PE::FlikkCard, Position(), F64Vec2::FromAngleToVector(firstAngle + index * AngleDelta));
        auto& tracker = _cardTracker.TrackEntity(static_cast<CollidableEntity&>(card));
        tracker.TrackCollisionStarted([this](const CollisionStartedArgs& args) { OnThrownCardCollisionStarted(args); });
    }
    CardsThrown.Raise();
    _cardsThrown = true;
}

void FlikkTraveler::OnThrownCardCollisionStarted(const CollisionStartedArgs& args) {
    if (!args.OtherInfo.Impression.TookDamage || _isInvisible || !InvisibilityCounter.Advance()) return;

    _isInvisible = true;
    InvisibilityCounter.ResetBySeconds(Flikk_InvisibilityDuration, CountDirection::Down);
    InvisibilityStateChanged.Raise(true);
}

InteractInfo FlikkTraveler::CollisionInteractInfo(const GameEntity& target) {
    InteractInfo info = Traveler::CollisionInteractInfo(target);
    if (_isInvisible) info.ReciprocationTarget = nullptr;
    return info;
}

void FlikkTraveler::ProcessGreeting(InteractInfo& thisInfo, InteractInfo& otherInfo) {
    if (IsHiddenFrom(otherInfo)) {
        InteractionMissed.Raise();
    } else {
        Traveler::ProcessGreeting(thisInfo, otherInfo);
    }
}

void FlikkTraveler::CloseGreeting(const InteractInfo& thisInfo, const InteractInfo& otherInfo) {
    if (IsHiddenFrom(otherInfo) && otherInfo.IsDamaging()) return;
    Traveler::CloseGreeting(thisInfo, otherInfo);
}

} // namespace vexa
