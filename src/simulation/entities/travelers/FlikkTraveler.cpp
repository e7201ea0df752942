/*
 * Runs a traveler through one trap, repeated card throws and spells of invisibility. The end of
 * its first stand sets the trap, which allows Act to throw cards once per landing; each card is
 * tracked, and its collisions come back through subscriptions made in the constructor. One counter
 * serves both phases: it counts damaging card hits while visible, then runs down in Act while
 * invisible. Hidden from an enemy, it turns aside that enemy's greeting.
 */
#include "simulation/entities/travelers/FlikkTraveler.h"

namespace vexa {

FlikkTraveler::FlikkTraveler(EntitySeat seat)
    : Traveler(seat, TE::Flikk,
               {Flikk_Health, Flikk_Health_Mod, Flikk_CollisionDamage, Flikk_CollisionDamage_Mod, Flikk_Speed,
                Flikk_StandingDuration}) {
    // Any card of the pool may be ours one day. Listening to them all from the start keeps a throw from allocating.
    const EntityManager& pool = Panel().EntityManager();
    // Entities already in the pool are covered here, and later ones by the next subscription.
    for (const auto& entity : pool.Entities()) ListenIfCard(*entity);
    _cardSubscriptions += pool.NewEntityCreated.Subscribe([this](const GameEntity& entity) { ListenIfCard(entity); });
}

void FlikkTraveler::ListenIfCard(const GameEntity& entity) {
    if (entity.EntityTypeUnion != PE::FlikkCard) return;

    const auto& collisions = static_cast<const CollidableEntity&>(entity).CollisionManager;
    // A card may belong to another thrower, so the tracker is asked at the moment of the hit.
    _cardSubscriptions += collisions.CollisionStarted.Subscribe([this, &entity](const CollisionStartedArgs& args) {
        if (_cardTracker.IsTracking(entity)) OnThrownCardCollisionStarted(args);
    });
}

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
    // Cards still in flight would otherwise add to the count of the next life.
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
    // _cardsThrown stays false here, so the next Act tries again.
    if (!target) return;

    // For a target at 0 degrees the arc of 20 gives cards at -10, 0 and 10.
    const F64 firstAngle = AngleTo(target->Entity()) - ArcLength / 2;
    for (int index = 0; index < CardCount; ++index) {
        const F64Vec2 direction = F64Vec2::FromAngleToVector(firstAngle + index * AngleDelta);
        _cardTracker.TrackEntity(Create(PE::FlikkCard, Position(), direction));
    }
    CardsThrown.Raise();
    _cardsThrown = true;
}

void FlikkTraveler::OnThrownCardCollisionStarted(const CollisionStartedArgs& args) {
    // Advance stands last, so harmless hits and hits during invisibility never move the counter.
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
    // Only damaging infos are dropped; any other still closes through Traveler.
    if (IsHiddenFrom(otherInfo) && otherInfo.IsDamaging()) return;
    Traveler::CloseGreeting(thisInfo, otherInfo);
}

} // namespace vexa
