/*
 * Ties an effect's clean-up and tweens to its pool item's current use; without a use, `Play`
 * starts nothing and returns an empty tween.
 */
#include "client/toolkit/effects/VisualItem.h"

#include "platform/engine/scene/Engine.h"
#include "platform/engine/tween/TweenRunner.h"

namespace vexa {

VisualItem::VisualItem(Node& node) : Component(node), _poolItem(*node.Get<PoolItem>()) {
    Listen(_poolItem.Returning, [this] { CleanUp(); });
}

void VisualItem::DelayStop(float delay) {
    if (!CurrentUse()) return;

    // Detached before the wait, so that the old parent no longer carries it along.
    GetNode().SetParentInPlace(GetEngine().Root());
    Play(Sequence(Wait(delay), [this] { Completed(); }));
}

Tween VisualItem::Play(Animation animation) const {
    return CurrentUse() ? Component::Play(std::move(animation).Needing(*CurrentUse())) : Tween();
}

} // namespace vexa
