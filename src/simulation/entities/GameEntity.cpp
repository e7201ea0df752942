/*
 * Runs the life of an entity from activation through updates to deactivation, and the handshake by
 * which entities affect each other. Derived classes fill in the hooks, while the order around them
 * is fixed here. New entities are requested through the panel's entity manager, which may reuse an
 * inactive one.
 */
#include "simulation/entities/GameEntity.h"

#include "simulation/entities/EntityManager.h"
#include "simulation/physics/CastHelperBody.h"

namespace vexa {

GameEntity::GameEntity(EntitySeat seat, vexa::EntityTypeUnion kind)
    : EntityTypeUnion(kind),
      EntityGId(seat.EntityGId),
      Status(seat.Panel.GlobalStatusCollection()),
      _panel(seat.Panel) {}

void GameEntity::Activate(const Activation& activation) {
    _level = activation.Level;
    _skin = activation.Skin;
    _side = activation.Side;
    _amplitude = activation.Amplitude;
    // Without a source, nothing is inherited. This precedes ActivateEntity, so the kind's own
    // setup already finds the inherited effects.
    if (activation.Source) Status.CopyContinuousStatusEffects(activation.Source->Status);
    Transform.ForcePosition(activation.Position);
    _initialDirection = activation.Direction;
    _isActive = true;
    // Runs after the fields, position and active flag are set, so the hook may rely on them;
    // subscribers are told last.
    ActivateEntity();
    Activated.Raise();
}

void GameEntity::UpdateLife() {
    // Status goes first, so the entity acts on this tick's effects, and the check for deactivation
    // sees the outcome of both steps.
    Status.UpdateStatus();
    UpdateEntity();
    if (CanBeDeactivated()) Deactivate();
}

void GameEntity::Deactivate() {
    DeactivateEntity();
    // Must precede ResetStatus, since it reads the marks from the status effects.
    LeaveCakes();
    Transform.StopMovement();
    Status.ResetStatus();
    // Cleared before the event, so subscribers see an entity that is no longer active.
    _isActive = false;
    Deactivated.Raise(*this);
}

void GameEntity::LeaveCakes() const {
    for (const ContinuousEffect& effect : Status.StatusEffects()) {
        const auto* mark = std::get_if<FionaCakeEffect>(&effect.Detail);
        if (!mark) continue;
        // One cake per mark, at the mark's level and on the side opposing the bearer: a bearer on
        // TOP leaves a cake for BOTTOM.
        _panel.EntityManager().ActivateEntity(
            FE::FionaCake, {.Level = mark->Level, .Side = OppositeSide(_side), .Position = Position()});
    }
}

// The info is taken by value because the handshake modifies it. Its Entity must not be null.
void GameEntity::FacilitateInteraction(GameEntity& target, InteractInfo initiatorInfo) {
    GameEntity& initiator = *initiatorInfo.Entity;
    InteractInfo targetInfo = target.GreetingResponse(initiatorInfo);
    // The target takes its effects before the initiator takes the answer. Both must finish before
    // either closes, because closing reads impressions that processing writes.
    target.ProcessGreeting(targetInfo, initiatorInfo);
    initiator.ProcessGreeting(initiatorInfo, targetInfo);
    target.CloseGreeting(targetInfo, initiatorInfo);
    initiator.CloseGreeting(initiatorInfo, targetInfo);
}

InteractInfo GameEntity::KnockBackInfo(F64Vec2 direction, F64 damage) {
    return InteractInfo(*this).AddCollisionEffect({direction}).AddStatusEffect(ImmediateEffect::Damage(damage));
}

void GameEntity::Blast(const CastHelperBody& area, F64 baseDamage) {
    for (GameEntity& target : area.CastAll()) {
        // The direction runs from the area's centre to the target: a centre at (1, 1) and a target
        // at (3, 1) give (2, 0).
        FacilitateInteraction(target, KnockBackInfo(target.Position() - area.Position(), CalculatePower(baseDamage)));
    }
}

// The filters here capture this entity, so they must not outlive it. The side is read at each call
// and so follows the entity into its next life.
EntityFilter GameEntity::Enemies() const {
    return [this](const GameEntity& other) { return IsEnemy(other); };
}

EntityFilter GameEntity::Allies() const {
    // Includes the entity itself, which is never its own enemy; Others is the filter that leaves
    // it out.
    return [this](const GameEntity& other) { return !IsEnemy(other); };
}

EntityFilter GameEntity::Others() const {
    return [this](const GameEntity& other) { return &other != this; };
}

F64Vec2 GameEntity::ForwardDirection() const {
    // The absolute values drop the signs of the launch, so the wall and the side alone decide
    // them. With an inward sign of 1, an X of -0.5 becomes 0.5.
    return {F64::Abs(_initialDirection.X) * Transform.InwardSign(),
            F64::Abs(_initialDirection.Y) * ToOppositeSign(_side)};
}

GameEntity& GameEntity::Create(vexa::EntityTypeUnion kind, F64Vec2 position, F64Vec2 direction) const {
    // Skin is not handed down and stays at its default of 0.
    return _panel.EntityManager().ActivateEntity(kind, {.Level = _level,
                                                        .Side = _side,
                                                        .Position = position,
                                                        .Amplitude = _amplitude,
                                                        .Direction = direction,
                                                        .Source = this});
}

} // namespace vexa
