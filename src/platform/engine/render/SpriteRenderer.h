#pragma once

#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"

namespace vexa {

/// Draws a sprite at its world size, with its pivot on the node. The sprite must outlive its use here.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Node& node, const Sprite* sprite = nullptr) : Renderer(node, "sprite"), _sprite(sprite) {}

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    /// Before the node's scale.
    Vec2 Size() const { return _sprite ? _sprite->WorldSize() : Vec2(0); }

private:
    void Draw(Batcher& batcher) override;
    const Texture* MainTexture() const override { return _sprite ? _sprite->Page.get() : nullptr; }

    const Sprite* _sprite;
};

} // namespace vexa
