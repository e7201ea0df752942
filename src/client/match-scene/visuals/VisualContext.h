#pragma once

#include "client/match-scene/visuals/PredictiveColliderManager.h"
#include "client/toolkit/sounds/ClipType.h"

#include <array>
#include <vector>

namespace vexa {

class EntityVisual;
class GameEntity;
class ICurrentMatch;
class Node;
struct Toolkit;

/// What all the visuals of a match share.
struct VisualContext {
    Toolkit& Kit;
    ICurrentMatch& Match;

    /// Holds the effects that stay where they began, whatever becomes of their entity. It comes from a pool, so
    /// giving it back ends all of them. Null between matches.
    Node* Field = nullptr;

    PredictiveColliderManager Predictors{};

    /// In the order of their entities' ids.
    std::vector<EntityVisual*> EntityVisuals{};

    /// How loud each clip has been started in this frame.
    std::array<float, SoundCount> StartedVolumes{};

    /// A whole troop that lands at once is heard once: copies of a clip would only add up to a deafening one.
    void PlaySound(ClipType clip, float volume);

    void AddToVisualList(EntityVisual& visual);
    EntityVisual& GetEntityVisualWithGId(const GameEntity& entity) const;
};

/// What a visual is built from, besides its entity.
struct VisualSeat {
    VisualContext& Context;

    /// Follows the entity; all that moves with it hangs here.
    Node& Transform;

    Node& StatusBarParent;
};

} // namespace vexa
