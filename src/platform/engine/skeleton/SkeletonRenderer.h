#pragma once

#include "platform/engine/render/Renderer.h"
#include "platform/engine/skeleton/SkeletonPlayer.h"

namespace vexa {

/// Shows and animates a skeleton in the world, with its origin on the node.
class SkeletonRenderer final : public Renderer {
public:
    static constexpr float SkeletonUnitsPerWorldUnit = 100;

    explicit SkeletonRenderer(Node& node) : Renderer(node, "sprite") {}

    SkeletonPlayer& Player() { return _player; }
    const SkeletonPlayer& Player() const { return _player; }

private:
    void OnUpdate() override { _player.Advance(DeltaTime()); }
    void Draw(Batcher& batcher) override;
    const Texture* MainTexture() const override { return _player.Page(); }

    SkeletonPlayer _player;
    Mesh _mesh;
};

} // namespace vexa
