#pragma once

#include "core/Event.h"
#include "shared/records/MatchReplayEntry.h"
#include "simulation/fixed/F64.h"

namespace vexa {

class GameEntity;

/// A card in a team's slot during a match. It can be launched whenever its last entity is gone.
class EntityRep {
public:
    EntityRep(const TeamMemberEntry& member, bool isProxyEntity);
    EntityRep(const EntityRep&) = delete;
    EntityRep& operator=(const EntityRep&) = delete;

    const EIT EntityItemType;
    const int Level;
    const int Skin;
    const F64 ElixirCost;
    /// Known only through the server, which has checked the elixir already.
    const bool IsProxyEntity;

    Event<GameEntity&> Activated;
    Event<GameEntity&> Deactivated;
    /// Every tick: how much of the cost is there (0 to 1), and whether all of it is.
    Event<F64, bool> CooldownChanged;

    /// The card's live entity, or null.
    GameEntity* Entity() const { return _entity; }
    bool IsActive() const { return _entity != nullptr; }
    bool EnoughElixir(F64 fill) const { return fill >= ElixirCost; }
    bool IsReady(F64 fill) const { return !IsActive() && (IsProxyEntity || EnoughElixir(fill)); }

    void Activate(GameEntity& entity);
    void UpdateElixirAmount(F64 amount);

private:
    void Deactivate();

    GameEntity* _entity = nullptr;
    Subscription _entityDeactivated;
};

} // namespace vexa
