/*
 * Draws lines, rectangles and pie slices whose pattern moves along them on every update. Scale and
 * offset travel in one shader value, so a change to either goes through SetOffset, which writes
 * both.
 */
#include "client/toolkit/effects/PatternedLineEffect.h"

#include "client/toolkit/effects/EffectTemplate.h"

namespace vexa {
namespace {

constexpr float OffsetPeriod = 100;
constexpr int ArcPoints = 12;

} // namespace

PatternedLineEffect::PatternedLineEffect(Node& node, const EffectTemplate& look)
    : LineItem(node, look, "patterned-line"), _authoredScale(look.PatternScale) {
    _line.SetTexture(look.Pattern);
    // The first use starts from the same defaults as a later one.
    CleanUp();
}

void PatternedLineEffect::InitializePreviewHitCircleDisplay() {
    Initialize(DashedOffsetSpeed, 0.1f, true);
    SetWhite();
}

void PatternedLineEffect::SetRectanglePositions(Vec2 start, Vec2 end, float width) {
    const Vec2 half = Normalized(Perpendicular(end - start)) * (width / 2);
    _line.Points() = {start + half, end + half, end - half, start - half};
}

void PatternedLineEffect::SetSectorPositions(Vec2 position, Vec2 direction, float radius, float angle) {
    const Vec2 middle = Normalized(direction) * radius;
    _line.Points() = {position};
    for (int i = 0; i < ArcPoints; ++i) {
        // Runs from -0.5 to 0.5, so a slice of a quarter turn spans -45 to 45 degrees around the
        // direction.
        const float share = static_cast<float>(i) / (ArcPoints - 1) - 0.5f;
        _line.Points().push_back(position + Rotated(middle, ToDegrees(angle) * share));
    }
}

void PatternedLineEffect::SetScale(Vec2 scale) {
    _scale = scale;
    SetOffset(_offset);
}

void PatternedLineEffect::SetOffset(Vec2 offset) {
    _offset = offset;
    _line.SetValue("_ScaleOffset", Vec4(_scale, _offset));
}

void PatternedLineEffect::OnUpdate() {
    // The modulo is never negative: 0.4 below zero becomes 99.6. Wrapping after 100 whole repeats
    // shows no jump.
    SetOffset(glm::mod(_offset - _offsetSpeed * DeltaTime(), OffsetPeriod));
}

void PatternedLineEffect::CleanUp() {
    LineItem::CleanUp();
    // Cleared before SetScale, which writes the offset out too.
    _offset = {0, 0};
    SetScale(_authoredScale);
    SetOffsetSpeed(1);
    SetFill(1);
    SetWhite();
}

void PatternedLineEffect::Initialize(float offsetSpeed, float width, bool isClosed) {
    SetOffsetSpeed(offsetSpeed);
    SetShape(width, isClosed);
}

} // namespace vexa
