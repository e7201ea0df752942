/*
 * Builds and moves the figures that end a predicted path. Create picks a class by the kind of
 * preview, through the DisplayOf overloads, and that class spawns its effects once in its
 * constructor. Afterwards each update only moves or restyles them from the final position and the
 * prediction. The effects are lent by the GuideEffects passed in, so a display must not be updated
 * once that has been stopped.
 */
#include "client/match-scene/guides/OutcomePreviewDisplay.h"

#include "client/match-scene/guides/GuideEffects.h"
#include "client/match-scene/visuals/crystals/CrystalLook.h"
#include "client/toolkit/effects/PatternedLineEffect.h"
#include "client/toolkit/effects/SpineEffect.h"
#include "client/toolkit/effects/SpriteEffect.h"
#include "client/toolkit/helpers/F64Extensions.h"

namespace vexa {
namespace {

constexpr float AlphaValue = 0.4f;
constexpr float CrystalAlpha = 0.6f;

SpriteEffect& SpawnGhost(GuideEffects& effects, std::string_view sprite, float alpha) {
    auto& ghost = effects.SpawnUpright<SpriteEffect>(VisualItemType::SpriteEffect);
    ghost.SetSprite(sprite);
    ghost.SetMixColor(Color::White().WithAlpha(alpha));
    return ghost;
}

// Takes the place of a null pointer, as the path display calls UpdateDisplay on its outcome
// without a check.
class EmptyOutcomePreview final : public OutcomePreviewDisplay {
    void UpdateDisplay(Vec2, Vec2, const CollisionPrediction&) override {}
};

/// The figure stands on the wall where it will land, or strikes at what it will meet.
class SkeletonOutcomePreviewDisplay final : public OutcomePreviewDisplay {
public:
    SkeletonOutcomePreviewDisplay(const JumperLook& look, GuideEffects& effects)
        : _figure(effects.Spawn<SpineEffect>(VisualItemType::SpineEffect)), _attackType(look.SpineAttackType()) {
        _figure.SetActiveImages(true);
        _figure.SetSkin(look.SkeletonDataName, look.SkinName);
        _figure.SetScale(look.Scale);
        _figure.SetAlpha(AlphaValue);
    }

    void UpdateDisplay(Vec2 finalPosition, Vec2 direction, const CollisionPrediction& prediction) override {
        // Three conditions are XORed, so a change in any one of them reverses the result. At a
        // side wall a direction of (1, 2) gives 1 ^ 1 ^ 1 = 1 and (-1, 2) gives 1 ^ 0 ^ 1 = 0; at
        // the top, (1, 2) gives 1 ^ 1 ^ 0 = 0.
        _figure.FlipScale((direction.y > 0) ^ (direction.x > 0) ^ (prediction.Type != CollisionType::Top));
        _figure.SetRotation(ToVector2(prediction.FacingDirection));
        _figure.GetNode().SetPosition(finalPosition);

        // Starting the clip every frame would hold it at its first pose.
        const AnimaType pose = prediction.Type == CollisionType::Target ? _attackType : AnimaType::Idle;
        // The exchange stores the new pose and returns the old one. _pose starts empty, which
        // equals no pose, so the first update starts a clip; later ones do so only when the pose
        // changes.
        if (std::exchange(_pose, pose) != pose) _figure.SetAnimation(pose, true, true);
    }

private:
    SpineEffect& _figure;
    AnimaType _attackType;
    std::optional<AnimaType> _pose;
};

class CrystalOutcomePreviewDisplay final : public OutcomePreviewDisplay {
public:
    CrystalOutcomePreviewDisplay(const CrystalLook& look, GuideEffects& effects)
        : _base(SpawnGhost(effects, look.BaseSprite, CrystalAlpha)),
          _icon(SpawnGhost(effects, look.IconSprite, CrystalAlpha)) {
        // Base and icon share one position, so the icon needs the higher order to lie over the
        // base.
        _icon.SetOrderInLayer(1);
    }

    void UpdateDisplay(Vec2 finalPosition, Vec2, const CollisionPrediction&) override {
        _base.GetNode().SetPosition(finalPosition);
        _icon.GetNode().SetPosition(finalPosition);
    }

private:
    SpriteEffect& _base;
    SpriteEffect& _icon;
};

/// Buildings stand on the side walls only; at an end of the field their carrier flies on.
class BuildingOutcomePreviewDisplay final : public OutcomePreviewDisplay {
public:
    BuildingOutcomePreviewDisplay(const BuildingOutcomePreview& preview, GuideEffects& effects)
        : _preview(preview), _sprite(SpawnGhost(effects, preview.CreatorSprite, AlphaValue)) {}

    void UpdateDisplay(Vec2 finalPosition, Vec2, const CollisionPrediction& prediction) override {
        _sprite.GetNode().SetPosition(finalPosition);
        // Top means that the body has reached an end of the field, where no building goes up, so
        // the carrier is shown; any other outcome shows the building.
        _sprite.SetSprite(prediction.Type == CollisionType::Top ? _preview.CreatorSprite : _preview.BuildingSprite);
        // The sign of x tells which side wall was met: x = 4 gives 90 degrees, x = -4 gives 270.
        _sprite.SetGroundRotation(finalPosition.x > 0 ? 90 : 270);
    }

private:
    BuildingOutcomePreview _preview;
    SpriteEffect& _sprite;
};

class HitCircleOutcomePreviewDisplay final : public OutcomePreviewDisplay {
public:
    HitCircleOutcomePreviewDisplay(F64 radius, GuideEffects& effects)
        : _circle(effects.Spawn<PatternedLineEffect>(VisualItemType::DashedLineEffect)), _radius(ToFloat(radius)) {
        _circle.InitializePreviewHitCircleDisplay();
    }

    void UpdateDisplay(Vec2 finalPosition, Vec2, const CollisionPrediction&) override {
        _circle.SetCirclePosition(finalPosition, _radius);
    }

private:
    PatternedLineEffect& _circle;
    float _radius;
};

using Display = std::unique_ptr<OutcomePreviewDisplay>;

Display DisplayOf(const SkeletonOutcomePreview& preview, GuideEffects& effects) {
    return std::make_unique<SkeletonOutcomePreviewDisplay>(preview.Look, effects);
}

Display DisplayOf(const CrystalOutcomePreview& preview, GuideEffects& effects) {
    return std::make_unique<CrystalOutcomePreviewDisplay>(CrystalLook::Of(preview.CrystalEnum), effects);
}

Display DisplayOf(const BuildingOutcomePreview& preview, GuideEffects& effects) {
    return std::make_unique<BuildingOutcomePreviewDisplay>(preview, effects);
}

Display DisplayOf(const HitCircleOutcomePreview& preview, GuideEffects& effects) {
    return std::make_unique<HitCircleOutcomePreviewDisplay>(preview.Radius, effects);
}

} // namespace

Display OutcomePreviewDisplay::Create(const AnyOutcomePreview& preview, GuideEffects& effects) {
    // Read once, when the guide is built, so a change of the preference shows from the next guide
    // on.
    if (effects.Kit.DragPreferenceManager.OutcomePreviewPreference() == OutcomePreview::Off) {
        return std::make_unique<EmptyOutcomePreview>();
    }
    // The lambda is compiled for each alternative of the variant, so a new kind of preview does
    // not build until it has a DisplayOf overload.
    return std::visit([&effects](const auto& kind) { return DisplayOf(kind, effects); }, preview);
}

} // namespace vexa
