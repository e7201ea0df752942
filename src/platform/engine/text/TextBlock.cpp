/*
 * Keeps a text with its style and turns it into quads over the font atlas. Setters only mark what
 * is out of date: shaping is redone on the next measurement or mesh, and the mesh when its owner
 * sees `IsStale` and calls `BuildMesh`. The layout places the glyphs, then the library supplies
 * their areas and atlas coordinates.
 */
#include "platform/engine/text/TextBlock.h"

#include "platform/engine/text/FontLibrary.h"

namespace vexa {
namespace {

// In ems.
constexpr float StrokeWidth = 0.105f;
constexpr float DropDepth = 0.085f;
constexpr float Spread = static_cast<float>(Font::FieldSpread) / Font::FieldPixelsPerEm;

// Two quads a glyph must fit the sixteen bits of an index.
constexpr size_t MostGlyphs = 8000;

/// The value that the field has this far outside the outline.
constexpr float FieldAt(float ems) {
    // Falls from 0.5 on the outline to 0 at `Spread`, which is 14 / 64 = 0.21875 ems. The stroke's
    // edge, at 0.105, gets 0.5 - 0.24 = 0.26.
    return 0.5f - 0.5f * ems / Spread;
}

/// Adds the glyph's quad, less a margin that its pass leaves empty anyway.
void AddGlyph(Mesh& mesh, const FontLibrary::Glyph& glyph, Vec2 pen, float size, Rect margin, const Vertex& model) {
    if (glyph.Area.IsEmpty()) return;

    // `margin.Min` trims left and bottom, `margin.Max` right and top. As shares of the area they
    // cut the quad and its `Uv` alike, so the glyph is not stretched.
    const Vec2 from = margin.Min / glyph.Area.Size();
    const Vec2 to = Vec2(1) - margin.Max / glyph.Area.Size();
    mesh.AddQuad({pen + glyph.Area.At(from) * size, pen + glyph.Area.At(to) * size},
                 {glyph.Uv.At(from), glyph.Uv.At(to)}, model);
}

} // namespace

TextBlock::TextBlock(FontLibrary& fonts, std::string_view text, const TextStyle& style)
    : _fonts(fonts), _text(text), _style(style) {}

void TextBlock::SetText(std::string_view text) {
    if (text == _text) return;

    _text = text;
    _isShaped = false;
    _meshGeneration.reset();
}

void TextBlock::SetStyle(const TextStyle& style) {
    // Only these two affect shaping; size, alignment and fit are applied when the text is
    // arranged.
    if (style.Weight != _style.Weight || style.HasMarkup != _style.HasMarkup) _isShaped = false;
    _style = style;
    _meshGeneration.reset();
}

Vec2 TextBlock::Measure(float width) const {
    return ShapedLayout().Measure(_style, width);
}

float TextBlock::CaretPosition(const Rect& box, size_t byteOffset) const {
    return ShapedLayout().CaretPosition(_style, box, byteOffset);
}

bool TextBlock::IsStale(Color fill) const {
    // A reset generation is empty and equals no number, so a changed text or style counts as
    // stale.
    return _meshGeneration != _fonts.Generation() || _meshFill != fill.WithAlpha(1);
}

TextLayout& TextBlock::ShapedLayout() const {
    if (!_isShaped) _layout.SetText(_fonts.GetFont(_style.Weight), _text, _style.HasMarkup);
    _isShaped = true;
    return _layout;
}

void TextBlock::BuildMesh(Mesh& mesh, const Rect& box, Color fill) {
    // Noted before any glyph is fetched: if fetching empties the atlas halfway, the generation
    // moves on and this mesh is stale at once.
    _meshGeneration = _fonts.Generation();
    _meshFill = fill.WithAlpha(1);
    const float size = ShapedLayout().Arrange(_style, box);
    const auto glyphs = _layout.Glyphs().first(std::min(_layout.Glyphs().size(), MostGlyphs));

    // All the ink goes first, so that no stroke covers the letter before it.
    if (_style.Ink.A > 0) {
        const float dropInTexture = DropDepth * Font::FieldPixelsPerEm / FontLibrary::AtlasHeight;
        const Vertex ink{.Tint = _style.Ink, .Uv0 = {0, 0, FieldAt(StrokeWidth), dropInTexture}};
        // The bottom keeps its full margin, because the shadow drops into it.
        const float unused = 0.6f * (Spread - StrokeWidth);
        for (const auto& glyph : glyphs) {
            AddGlyph(mesh, _fonts.GetGlyph(_style.Weight, glyph.Id), glyph.Pen, size, {{unused, 0}, Vec2(unused)}, ink);
        }
    }

    const Rect unused{Vec2(0.7f * Spread), Vec2(0.7f * Spread)};
    for (const auto& glyph : glyphs) {
        const Vertex face{.Tint = glyph.Fill.value_or(_meshFill), .Uv0 = {0, 0, FieldAt(0), 0}};
        AddGlyph(mesh, _fonts.GetGlyph(_style.Weight, glyph.Id), glyph.Pen, size, unused, face);
    }
}

} // namespace vexa
