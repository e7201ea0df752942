/*
 * Holds the state of a progress bar whose mesh is rebuilt from its fill and outline.
 */
#pragma once

#include "client/toolkit/renderers/UIPanelRenderer.h"

namespace vexa {

/// A progress bar with round ends, filled in the graphic's colour.
class GaugeRenderer final : public UIPanelRenderer {
public:
    explicit GaugeRenderer(Node& node, Color color = Color::White());

    float Fill() const { return _fill; }
    void SetFill(float fill) { Change(_fill, std::max(fill, SmallestFill)); }
    void SetOutlineState(bool isOn) { Change(_outlineOff, !isOn); }

private:
    // At exactly 0, BuildMesh would give the whole strip the value 0.5, just as it does for the
    // filled part.
    static constexpr float SmallestFill = 0.001f;

    void BuildMesh(Mesh& mesh, const Rect& bounds) override;
    const Texture* MainTexture() const override { return nullptr; }

    float _fill = SmallestFill;
    bool _outlineOff = false;
};

} // namespace vexa
