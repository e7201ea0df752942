/*
 * Owns the entities of a match and drives them tick by tick. Activation first looks for an
 * inactive entity of the kind and builds one only if there is none. Initialize must run before
 * anything is spawned from a nexus, because it fills the nexus table.
 */
#include "simulation/entities/EntityManager.h"

#include "simulation/entities/EntityFactory.h"
#include "simulation/entities/nexuses/ChargeWaveNexus.h"

namespace vexa {
namespace {

constexpr int NexusLevel = 1;

}

void EntityManager::Initialize(const std::function<void(const GameEntity&)>& onNexusDestroyed) {
    // In an empty pool this order gives the bottom nexus id 0 and the top one id 1.
    for (const GameSide side : {GameSide::BOTTOM, GameSide::TOP}) {
        GameEntity& nexus = ActivateEntity(
            NE::Charge, {.Level = NexusLevel, .Side = side, .Position = GameEntity::MainNexusPosition(side)});
        nexus.Deactivated.Subscribe(onNexusDestroyed).Detach();
        _nexuses[static_cast<size_t>(side)] = &static_cast<ChargeWaveNexus&>(nexus);
    }
}

void EntityManager::Update() {
    // By index: the pool grows under both walks, and what is added is reached in the same walk.
    for (size_t id = 0; id < _pool.size(); ++id) _pool[id]->Transform.UpdatePosition();
    // A separate walk, so that entities already in the pool have all moved before the first of
    // them updates.
    for (size_t id = 0; id < _pool.size(); ++id) _pool[id]->Update();
}

GameEntity& EntityManager::ActivateEntity(EntityTypeUnion kind, const Activation& activation) {
    GameEntity& entity = GetEntity(kind);
    entity.Activate(activation);
    return entity;
}

GameEntity& EntityManager::ActivateEntityFromNexus(EntityTypeUnion kind, Activation activation) {
    // Dereferences the side's nexus, which is null until Initialize has placed it.
    _nexuses[static_cast<size_t>(activation.Side)]->SpawnedEntity.Raise();
    activation.Position = GameEntity::MainNexusPosition(activation.Side);
    return ActivateEntity(kind, activation);
}

GameEntity& EntityManager::GetEntity(EntityTypeUnion kind) {
    for (const auto& entity : _pool) {
        if (entity->EntityTypeUnion == kind && !entity->IsActive()) return *entity;
    }

    // The size before the insertion is the index that the new entity will get, which keeps
    // EntityGId equal to its place.
    const EntitySeat seat{static_cast<int>(_pool.size()), _panel};
    GameEntity& entity = *_pool.emplace_back(EntityTypeToGameEntity(seat, kind));
    NewEntityCreated.Raise(entity);
    // Done once per object, at creation; a reused entity already has this forwarding.
    entity.Deactivated.Subscribe([this](GameEntity& gone) { EntityDeactivated.Raise(gone); }).Detach();
    return entity;
}

} // namespace vexa
