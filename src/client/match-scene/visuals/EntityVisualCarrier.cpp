/*
 * Ties one visual at a time to a pooled node: attaching builds it through the factory, the frame
 * update passes it the elapsed time, and detaching ends it and stores the node for another entity.
 */
#include "client/match-scene/visuals/EntityVisualCarrier.h"

#include "client/match-scene/visuals/EntityVisual.h"
#include "client/match-scene/visuals/EntityVisualFactory.h"
#include "client/toolkit/pooling/PoolItem.h"
#include "core/GameLog.h"

namespace vexa {

EntityVisualCarrier::EntityVisualCarrier(Node& node)
    : Component(node), _statusBarParent(node.AddChild("StatusBarParent")) {}

EntityVisualCarrier::~EntityVisualCarrier() = default;

void EntityVisualCarrier::AttachEntity(const GameEntity& entity, VisualContext& context) {
    // A second entity is refused and gets no visual; the first keeps its place.
    if (_entityVisual) return GameLog::Error("EntityVisualCarrier is already occupied. Will not override. Returning");

    GetNode().SetName(entity.EntityTypeUnion.ToString() + " Visual");
    _entityVisual = EntityTypeToEntityVisual(entity, {context, GetNode(), _statusBarParent});
}

void EntityVisualCarrier::DetachEntity() {
    // Detach has to run before reset destroys the visual. An empty carrier skips it and is just
    // stored.
    if (_entityVisual) _entityVisual->Detach();
    _entityVisual.reset();
    GetNode().Get<PoolItem>()->Store();
    GetNode().SetName(FreeName);
}

void EntityVisualCarrier::OnUpdate() {
    if (_entityVisual) _entityVisual->Update(DeltaTime());
}

} // namespace vexa
