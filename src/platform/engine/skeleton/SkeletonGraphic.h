#pragma once

#include "platform/engine/canvas/Graphic.h"
#include "platform/engine/skeleton/SkeletonPlayer.h"

namespace vexa {

/// Shows and animates a skeleton on a canvas, with its origin on the node's pivot.
class SkeletonGraphic final : public Graphic {
public:
    explicit SkeletonGraphic(Node& node) : Graphic(node, PlainShader) {}

    SkeletonPlayer& Player() { return _player; }
    const SkeletonPlayer& Player() const { return _player; }

    /// Fills the figure's outline with the graphic's colour, as for a shadow. Parts that overlap show through one
    /// another unless that colour is opaque.
    void SetSolidColor(bool isSolid);

private:
    void OnUpdate() override { _player.Advance(DeltaTime()); }
    void BuildMesh(Mesh& mesh, const Rect&) override { _player.AddTo(mesh); }
    const Texture* MainTexture() const override { return _player.Page(); }
    bool IsMeshStale() const override { return true; }

    SkeletonPlayer _player;
};

} // namespace vexa
