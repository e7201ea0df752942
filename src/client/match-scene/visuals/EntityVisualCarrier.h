#pragma once

#include "client/match-scene/visuals/VisualContext.h"
#include "platform/engine/scene/Component.h"

#include <memory>

namespace vexa {

/// Carries one entity's visual through a match, and drives it in every frame. Its node comes from a pool.
class EntityVisualCarrier final : public Component {
public:
    static constexpr auto FreeName = "Entity Visual";

    explicit EntityVisualCarrier(Node& node);
    ~EntityVisualCarrier() override;

    void AttachEntity(const GameEntity& entity, VisualContext& context);

    /// Goes back to its pool, and so do the effects that still hang on it.
    void DetachEntity();

private:
    void OnUpdate() override;

    Node& _statusBarParent;
    std::unique_ptr<EntityVisual> _entityVisual;
};

} // namespace vexa
