/*
 * Listens to a simulation and puts a pooled carrier on the scene for each entity that it creates.
 * The carriers own the visuals, while the shared context only points to them, so a reset must
 * empty both together. Setting a simulation resets first, then fetches the field, then subscribes,
 * so that the field is there before the first visual is built.
 */
#include "client/match-scene/visuals/EntityVisualManager.h"

#include "client/match-scene/MatchSceneContext.h"
#include "client/match-scene/visuals/EntityVisual.h"
#include "client/match-scene/visuals/EntityVisualCarrier.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/pooling/PoolItem.h"
#include "platform/engine/scene/Node.h"
#include "simulation/GameSimulation.h"

#include <utility>

namespace vexa {
namespace {

const PoolTemplate CarrierTemplate{EntityVisualCarrier::FreeName, [](Node& node) { node.Add<EntityVisualCarrier>(); }};
const PoolTemplate FieldTemplate{"Field Effects", [](Node&) {}};

} // namespace

EntityVisualManager::EntityVisualManager(Node& node, const MatchSceneContext& scene)
    : Component(node), _context{scene.Kit, scene.Match} {}

void EntityVisualManager::SetGameSimulation(const GameSimulation& simulation) {
    ResetLists();
    _context.Field = &_context.Kit.PoolManager.Get(FieldTemplate, Vec2(0), 0, &GetNode());
    _matchSubscriptions += simulation.EntityManager().NewEntityCreated.Subscribe(
        [this](const GameEntity& entity) { OnNewEntityCreated(entity); });
    _matchSubscriptions += simulation.GameSimulationCompleted.Subscribe([this] {
        for (EntityVisual* visual : _context.EntityVisuals) visual->OnMatchEnded();
    });
}

void EntityVisualManager::ResetLists() {
    // Events stop first, so that none reaches a visual that is being taken down. The list of
    // visuals is emptied before the carriers destroy what it points to.
    _matchSubscriptions.Clear();
    _context.EntityVisuals.clear();
    _context.Predictors.ClearPredictiveColliderList();
    for (EntityVisualCarrier* carrier : std::exchange(_activeEntityVisualCarriers, {})) carrier->DetachEntity();

    // Last, because the visuals leave their trails on it.
    if (Node* field = std::exchange(_context.Field, nullptr)) field->Get<PoolItem>()->Store();
}

void EntityVisualManager::OnLateUpdate() {
    _context.Predictors.UpdateIfDirty();
    // Zeroed at the end of each frame, so that a clip can start again in the next one.
    _context.StartedVolumes.fill(0);
}

void EntityVisualManager::OnNewEntityCreated(const GameEntity& entity) {
    auto& carrier = *_context.Kit.PoolManager.Get(CarrierTemplate, Vec2(0), 0, &GetNode()).Get<EntityVisualCarrier>();
    // Listed before it is attached: should the factory throw, the next reset still returns the
    // carrier to its pool.
    _activeEntityVisualCarriers.push_back(&carrier);
    carrier.AttachEntity(entity, _context);
}

} // namespace vexa
