#pragma once

#include "client/toolkit/effects/LineItem.h"

namespace vexa {

/// The aiming guides' lines, along which arrows or dashes march.
class PatternedLineEffect final : public LineItem {
public:
    static constexpr Color TransparentGuideWhite{1, 1, 1, 90 / 255.f};
    static constexpr Color TransparentGuideRed{1, 68 / 255.f, 60 / 255.f, 100 / 255.f};
    /// Repeats of the pattern per second.
    static constexpr float ArrowOffsetSpeed = 0.4f;
    static constexpr float DashedOffsetSpeed = 4;

    PatternedLineEffect(Node& node, const EffectTemplate& look);

    void InitializeCircleBodySwipeDisplayCenter(float width) { Initialize(ArrowOffsetSpeed, width, false); }
    void InitializeCircleBodySwipeDisplaySide() { Initialize(DashedOffsetSpeed, 0.075f, false); }
    void InitializeExtendingLineDisplay() { Initialize(DashedOffsetSpeed, 0.2f, true); }
    void InitializeSectorDisplay() { Initialize(DashedOffsetSpeed, 0.2f, true); }
    void InitializePreviewHitCircleDisplay();

    void SetRectanglePositions(Vec2 start, Vec2 end, float width);
    /// A pie slice; `angle` is in radians.
    void SetSectorPositions(Vec2 position, Vec2 direction, float radius, float angle);

    void SetWhite() { _line.SetColor(TransparentGuideWhite); }
    void SetRed() { _line.SetColor(TransparentGuideRed); }

    /// Repeats of the pattern per world unit along the line, and over its whole width.
    void SetScale(Vec2 scale);
    void SetOffset(Vec2 offset);
    void SetOffsetSpeed(float speed) { _offsetSpeed = {speed, 0}; }
    /// The share of the line that is drawn.
    void SetFill(float fill) { _line.SetValue("_Fill", fill); }

private:
    void OnUpdate() override;
    void CleanUp() override;
    void Initialize(float offsetSpeed, float width, bool isClosed);

    Vec2 _authoredScale;
    Vec2 _scale;
    Vec2 _offset;
    Vec2 _offsetSpeed;
};

} // namespace vexa
