#pragma once

#include "simulation/entities/GameEntity.h"

#include <memory>
#include <vector>

namespace vexa {

class ChargeWaveNexus;

/// The pool of a match's entities. It only grows: an entity keeps its place and its address to the end.
class EntityManager {
public:
    explicit EntityManager(IInternalSimulationPanel& panel) : _panel(panel) {}

    /// An entity has joined the pool and is about to be activated for the first time.
    Event<GameEntity&> NewEntityCreated;
    /// Any entity's `Deactivated`, for those who would otherwise subscribe again and again.
    Event<GameEntity&> EntityDeactivated;

    /// Active or not, in the order of their ids; valid until the pool grows.
    std::span<const std::unique_ptr<GameEntity>> Entities() const { return _pool; }

    /// Places the main nexuses.
    void Initialize(const std::function<void(const GameEntity&)>& onNexusDestroyed);
    /// Moves every entity, then updates every entity.
    void Update();

    /// Reuses the first inactive entity of the kind, or makes one.
    GameEntity& ActivateEntity(EntityTypeUnion kind, const Activation& activation);
    /// The same at the side's main nexus, whatever position is given.
    GameEntity& ActivateEntityFromNexus(EntityTypeUnion kind, Activation activation);

private:
    GameEntity& GetEntity(EntityTypeUnion kind);

    IInternalSimulationPanel& _panel;
    std::vector<std::unique_ptr<GameEntity>> _pool;
    std::array<ChargeWaveNexus*, 2> _nexuses{};
};

} // namespace vexa
