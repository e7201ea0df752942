#pragma once

#include "core/Event.h"
#include "platform/engine/scene/Component.h"

namespace vexa {

class EntityRep;
class GameCardDisplay;
class GameEntity;
struct Toolkit;

/// One slot of the hand. It keeps its display in step with the slot's card and with that card's entity.
class GameCard final : public Component {
public:
    GameCard(Node& node, int index, GameCardDisplay& display, const Toolkit& kit);

    const int Index;
    GameCardDisplay& Display;

    /// Null between matches and for an empty slot.
    EntityRep* Rep() const { return _entityRep; }

    void SetEntityRep(EntityRep& rep);
    void Disable();

private:
    void OnActivated(GameEntity& entity);
    void OnDeactivated();

    const Toolkit& _kit;
    EntityRep* _entityRep = nullptr;
    Subscriptions _repSubscriptions;
    Subscription _collisionFinished;
};

} // namespace vexa
