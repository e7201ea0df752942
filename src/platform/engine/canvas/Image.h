#pragma once

#include "platform/engine/canvas/Graphic.h"
#include "platform/engine/render/Sprite.h"

namespace vexa {

/// A sprite, as large as fits its rectangle. Without a sprite it shows nothing.
class Image : public Graphic {
public:
    /// The sprite is not copied.
    explicit Image(Node& node, const Sprite* sprite = nullptr, std::string_view shader = PlainShader)
        : Graphic(node, shader), _sprite(sprite) {}

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { Change(_sprite, sprite); }
    void SetSprite(const Sprite& sprite) { SetSprite(&sprite); }

    /// A stretched sprite gives up its shape to fill the rectangle.
    void SetStretched(bool isStretched) { Change(_isStretched, isStretched); }

protected:
    void BuildMesh(Mesh& mesh, const Rect& bounds) override;

private:
    const Texture* MainTexture() const override { return _sprite ? _sprite->Page.get() : nullptr; }

    const Sprite* _sprite;
    bool _isStretched = false;
};

} // namespace vexa
