#pragma once

#include "client/toolkit/effects/VisualItem.h"
#include "client/toolkit/palettes/StatusGaugeColor.h"
#include "platform/engine/render/MeshRenderer.h"

namespace vexa {

/// The bar over an entity: a fill, a second one that trails it, and a divider at every hundred.
class StatusGaugeRenderer final : public VisualItem {
public:
    StatusGaugeRenderer(Node& node, const EffectTemplate& look);

    static float OutlineWidthByHeight(float height) { return 0.16f - 0.2f * height; }

    // Fills run from 0 to the maximum.
    void SetPrimaryFill(float fill) { _renderer.SetValue("_PrimaryFill", fill); }
    void SetSecondaryFill(float fill) { _renderer.SetValue("_SecondaryFill", fill); }
    float CurrentPrimaryFill() const { return _renderer.GetValue("_PrimaryFill").x; }
    float CurrentSecondaryFill() const { return _renderer.GetValue("_SecondaryFill").x; }

    void SetMaxFill(int maxFill);
    float CurrentMaxFill() const { return _maxFill; }

    /// In world units.
    void SetSize(Vec2 size);
    void SetColorIndex(StatusGaugeColor color) { _renderer.SetValue("_ColorIndex", static_cast<float>(color)); }
    void SetState(bool isShown) { _renderer.SetEnabled(isShown); }

    const MeshRenderer& GetRenderer() const { return _renderer; }

private:
    void CleanUp() override;
    void UpdateMesh();

    MeshRenderer& _renderer;
    Vec2 _size{1, 0.3f};
    float _maxFill = 1;
};

} // namespace vexa
