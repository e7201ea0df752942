#pragma once

#include "simulation/teams/EntityRep.h"
#include "simulation/teams/TeamSetup.h"

#include <optional>

namespace vexa {

/// A card with the slot that it stands in.
struct SlottedRep {
    EntityRep* Rep = nullptr;
    int Index = 0;
};

/// One side's eight card slots and its elixir during a match.
class ActiveTeam {
public:
    static constexpr F64 MaxElixirAmount = F64(10);
    static constexpr F64 InitialElixirAmount = F64(6);
    /// Elixir per second.
    static constexpr F64 ElixirFillRate = F64::Ratio(1, 3);

    explicit ActiveTeam(const TeamSetup& setup);

    const bool IsProxyTeam;

    /// The new amount, every tick.
    Event<F64> ElixirUpdated;
    /// The cost that was just paid.
    Event<F64> ElixirUsed;

    F64 ElixirAmount() const { return _elixirAmount; }
    /// Null for an empty slot and for one that does not exist.
    EntityRep* TryGetEntityRep(int index);
    const EntityRep* TryGetEntityRep(int index) const;
    /// The card whose live entity this is.
    std::optional<SlottedRep> GameEntityIsReferenced(const GameEntity& entity);
    /// The cards that are not on the field, affordable or not, in slot order.
    std::vector<SlottedRep> NonActiveReps();

    /// Pays for a card that is ready to be launched.
    bool TryActivateEntity(int index);
    void UpdateElixir(F64 deltaTime);
    /// Fills a proxy team's slot. The first card revealed for a slot stays.
    void SetEntity(int index, EIT eit, int level, int skin);

private:
    std::array<std::optional<EntityRep>, C::TeamMemberCount> _entityReps;
    F64 _elixirAmount = InitialElixirAmount;
};

} // namespace vexa
