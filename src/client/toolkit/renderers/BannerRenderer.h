#pragma once

#include "platform/engine/canvas/Graphic.h"

namespace vexa {

enum class BannerColorIndex { Blue, Red, Yellow };

/// A ribbon for a title. Its ends are squares, so it must be at least twice as wide as high.
class BannerRenderer final : public Graphic {
public:
    /// The band that the title goes on, as fractions of the height: its bottom, its top, and its distance from the
    /// ends.
    static constexpr float BandBottom = 0.34f;
    static constexpr float BandTop = 0.86f;
    static constexpr float BandInset = 0.5f;

    explicit BannerRenderer(Node& node, BannerColorIndex color = BannerColorIndex::Blue)
        : Graphic(node, "banner"), _colorType(color) {}

    void SetBannerColor(BannerColorIndex color) { Change(_colorType, color); }

private:
    void BuildMesh(Mesh& mesh, const Rect& bounds) override;

    BannerColorIndex _colorType;
};

} // namespace vexa
