/*
 * Binds one slot's display to an EntityRep. Assigning a rep sets the fixed look and subscribes to
 * its events. Activation shrinks and empties the card and, for an entity that collides, subscribes
 * to its collisions; deactivation restores the size and drops that subscription.
 */
#include "client/match-scene/input/GameCard.h"

#include "client/match-scene/input/GameCardDisplay.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "client/toolkit/helpers/F64Extensions.h"
#include "client/toolkit/helpers/RarityColors.h"
#include "platform/engine/scene/Node.h"
#include "simulation/entities/CollidableEntity.h"
#include "simulation/teams/EntityRep.h"

namespace vexa {
namespace {

constexpr float OnFieldScale = 0.7f;
constexpr float ShakeMagnitude = 30;

} // namespace

GameCard::GameCard(Node& node, int index, GameCardDisplay& display, const Toolkit& kit)
    : Component(node), Index(index), Display(display), _kit(kit) {}

void GameCard::SetEntityRep(EntityRep& rep) {
    // Drops the subscriptions to the previous rep, and hides the node so that the display comes to
    // rest before it takes the new look.
    Disable();
    GetNode().SetActive(true);
    _entityRep = &rep;

    const EntityDisplayData& data = EntityDisplayData::GetData(rep.EntityItemType);
    Display.SetColor(RarityColors::Get(data.Rarity()));
    Display.SetSprite(data.DefaultSkin().HeadshotSprite(_kit));
    Display.SetElixirCount(data.ElixirCost());

    _repSubscriptions += rep.Activated.Subscribe([this](GameEntity& entity) { OnActivated(entity); });
    _repSubscriptions += rep.Deactivated.Subscribe([this] { OnDeactivated(); });
    _repSubscriptions += rep.CooldownChanged.Subscribe([this](F64 fill, bool) {
        // While the entity is active, the fill stays at the zero forced by OnActivated.
        if (!_entityRep->IsActive()) Display.SetFill(ToFloat(fill), false);
    });
}

void GameCard::Disable() {
    // Cleared before the rep becomes null, since the cooldown handler dereferences it.
    _repSubscriptions.Clear();
    _collisionFinished.Reset();
    _entityRep = nullptr;
    GetNode().SetActive(false);
}

void GameCard::OnActivated(GameEntity& entity) {
    Display.SetCardScale(OnFieldScale);
    // Forced, so that cooldown values still queued do not glide on after it.
    Display.SetFill(0, true);

    if (const auto* collidable = dynamic_cast<const CollidableEntity*>(&entity)) {
        _collisionFinished =
            collidable->CollisionManager.CollisionFinished.Subscribe([this] { Display.Collision(ShakeMagnitude); });
    }
}

void GameCard::OnDeactivated() {
    Display.SetCardScale(1);
    Display.Collision(ShakeMagnitude);
    _collisionFinished.Reset();
}

} // namespace vexa
