#pragma once

#include "client/toolkit/renderers/CardSDF.h"
#include "platform/engine/canvas/Graphic.h"
#include "platform/engine/render/Sprite.h"

namespace vexa {

/// The base of the graphics that a shader cuts to shape. All that differs between two of a kind travels in their
/// vertices, so they share a material. It starts as a hit target.
class UIPanelRenderer : public Graphic {
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { Change(_sprite, sprite); }
    void SetSprite(const Sprite& sprite) { SetSprite(&sprite); }

    const CardSDF& GetSDF() const { return _sdf; }
    void SetSDF(const CardSDF& sdf) { Change(_sdf, sdf); }

    /// Dyes the panel, but neither its outline nor its picture.
    void SetVertexColor(Color color) { SetColor(color); }

    /// Mind the sense: true gives the look of something that is not available.
    virtual void SetAvailability([[maybe_unused]] bool isUnavailable) {}

protected:
    UIPanelRenderer(Node& node, std::string_view shader, const CardSDF& sdf) : Graphic(node, shader), _sdf(sdf) {
        SetHitTarget(true);
    }

    /// Switches as one number for a vertex channel, the first in the highest bit.
    static float PackFlags(std::initializer_list<bool> switches) {
        unsigned flags = 0;
        for (const bool isOn : switches) flags = flags << 1 | isOn;
        return static_cast<float>(flags);
    }

private:
    const Texture* MainTexture() const override { return _sprite ? _sprite->Page.get() : nullptr; }

    const Sprite* _sprite = nullptr;
    CardSDF _sdf;
};

} // namespace vexa
