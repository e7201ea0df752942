/*
 * Ties a card to the entity it launched, from Activate until that entity reports its own
 * deactivation, and tells listeners how far the elixir covers the cost.
 */
#include "simulation/teams/EntityRep.h"

#include "simulation/entities/GameEntity.h"
#include "simulation/teams/EntityElixirCosts.h"

namespace vexa {

EntityRep::EntityRep(const TeamMemberEntry& member, bool isProxyEntity)
    : EntityItemType(member.EntityItemType),
      Level(member.Level),
      Skin(member.Skin),
      ElixirCost(EntityElixirCosts::GetElixirCost(member.EntityItemType)),
      IsProxyEntity(isProxyEntity) {}

void EntityRep::Activate(GameEntity& entity) {
    // Set before the event, so handlers already find the card active.
    _entity = &entity;
    Activated.Raise(entity);
    _entityDeactivated = entity.Deactivated.Subscribe([this](GameEntity&) { Deactivate(); });
}

void EntityRep::UpdateElixirAmount(F64 amount) {
    // Sixteen divisions a tick are worth sparing where nobody draws the cards.
    if (CooldownChanged.HasSubscribers())
        CooldownChanged.Raise(F64::Clamp01(amount / ElixirCost), EnoughElixir(amount));
}

void EntityRep::Deactivate() {
    // Raised while the pointer is still set, as the handlers are handed the entity.
    Deactivated.Raise(*_entity);
    _entity = nullptr;
    _entityDeactivated.Reset();
}

} // namespace vexa
