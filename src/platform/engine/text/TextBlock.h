#pragma once

#include "platform/engine/render/Vertex.h"
#include "platform/engine/text/TextLayout.h"

namespace vexa {

class FontLibrary;

/// A styled text and its triangles: what canvas labels and world labels have in common. Nothing is shaped until it
/// is measured or drawn.
class TextBlock {
public:
    static constexpr std::string_view ShaderName = "text";

    TextBlock(FontLibrary& fonts, std::string_view text, const TextStyle& style);

    const std::string& Text() const { return _text; }
    const TextStyle& Style() const { return _style; }
    void SetText(std::string_view text);
    void SetStyle(const TextStyle& style);

    /// The size that the text would like to have; `width` is where it wraps, if it does.
    Vec2 Measure(float width) const;

    /// Where the character at `byteOffset` starts, on a text of one line.
    float CaretPosition(const Rect& box, size_t byteOffset) const;

    /// Whether the last mesh no longer shows this text in this colour.
    bool IsStale(Color fill) const;

    /// The mesh is for `FontLibrary::Atlas`. The alpha of `fill` is left out of it, so that fading is free.
    void BuildMesh(Mesh& mesh, const Rect& box, Color fill);

private:
    TextLayout& ShapedLayout() const;

    FontLibrary& _fonts;
    std::string _text;
    TextStyle _style;
    mutable TextLayout _layout;
    mutable bool _isShaped = false;
    /// The atlas generation that the last mesh was built for.
    std::optional<int> _meshGeneration;
    Color _meshFill;
};

} // namespace vexa
