#pragma once

#include "platform/engine/canvas/Graphic.h"
#include "platform/engine/text/TextBlock.h"

namespace vexa {

/// A text in its node's rectangle. Its colour fills the letters; the stroke keeps the style's ink.
class Label final : public Graphic {
public:
    explicit Label(Node& node, std::string_view text = {}, const TextStyle& style = {});

    const std::string& Text() const { return _block.Text(); }
    void SetText(std::string_view text) { _block.SetText(text); }
    void SetNumber(int number) { SetText(std::to_string(number)); }

    const TextStyle& Style() const { return _block.Style(); }
    void SetStyle(const TextStyle& style);

    float FontSize() const { return Style().Size; }
    void SetFontSize(float size) { _block.SetStyle(Style().Sized(size)); }

    /// What the text takes without shrinking. One that wraps does so at the rectangle's width.
    float PreferredWidth() const { return _block.Measure(GetNode().Size().x).x; }
    float PreferredHeight() const { return _block.Measure(GetNode().Size().x).y; }

    /// Where the character at `byteOffset` starts, in the node's space.
    float CaretPosition(size_t byteOffset) const { return _block.CaretPosition(GetNode().Bounds(), byteOffset); }

private:
    void BuildMesh(Mesh& mesh, const Rect& bounds) override { _block.BuildMesh(mesh, bounds, GetColor()); }
    const Texture* MainTexture() const override;
    bool IsMeshStale() const override { return _block.IsStale(GetColor()); }
    Color MeshTint() const override { return Color::White().WithAlpha(GetColor().A); }

    TextBlock _block;
};

} // namespace vexa
