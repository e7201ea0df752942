#pragma once

#include "client/match-scene/visuals/VisualContext.h"
#include "platform/engine/scene/Component.h"

#include <vector>

namespace vexa {

class EntityVisualCarrier;
class GameSimulation;
struct MatchSceneContext;

/// Gives every entity of a simulation its visual, and clears the field between matches.
class EntityVisualManager final : public Component {
public:
    EntityVisualManager(Node& node, const MatchSceneContext& scene);

    /// Replaces the last one. To be called before it starts, so that no entity is missed.
    void SetGameSimulation(const GameSimulation& simulation);

    /// Lets go of the simulation, which may be gone already, and ends all that its entities show.
    void ResetLists();

private:
    void OnLateUpdate() override;
    void OnNewEntityCreated(const GameEntity& entity);

    VisualContext _context;
    std::vector<EntityVisualCarrier*> _activeEntityVisualCarriers;
    Subscriptions _matchSubscriptions;
};

} // namespace vexa
