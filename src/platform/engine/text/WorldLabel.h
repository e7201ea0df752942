#pragma once

#include "platform/engine/render/Renderer.h"
#include "platform/engine/text/TextBlock.h"

namespace vexa {

/// A text in the world, centred on its node. Its colour fills the letters, but not their stroke.
class WorldLabel final : public Renderer {
public:
    /// At this font size an em is one world unit.
    static constexpr float FontSizePerUnit = 10;

    explicit WorldLabel(Node& node, std::string_view text = {}, float fontSize = FontSizePerUnit);

    const std::string& Text() const { return _block.Text(); }
    void SetText(std::string_view text) { _block.SetText(text); }

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }

    void SetInk(Color ink) { _block.SetStyle(_block.Style().With(&TextStyle::Ink, ink)); }

    /// In the node's own units.
    float PreferredWidth() const;

private:
    void Draw(Batcher& batcher) override;
    const Texture* MainTexture() const override;

    TextBlock _block;
    Mesh _mesh;
    float _fontSize;
};

} // namespace vexa
