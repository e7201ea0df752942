#pragma once

#include "client/toolkit/effects/IWhiteOut.h"
#include "client/toolkit/effects/VisualItem.h"

namespace vexa {

class SkeletonLoader;
class SkeletonRenderer;

/// A traveler or minion of the match: a small skeleton that faces a way, turns about its middle, flashes and fades.
class SpineEffect final : public VisualItem, public IWhiteOut {
public:
    enum class AnimaType {
        Hit,
        Idle,
        Jump,
        WeaponAttack_Intro,
        WeaponAttack_Slash,
        KickAttack_Intro,
        KickAttack_Slash
    };

    SpineEffect(Node& node, const EffectTemplate& look);

    Node& SkeletonTransform() const { return _skeletonNode; }
    const SkeletonRenderer& GetRenderer() const { return _renderer; }

    void SetSkin(std::string_view skeletonDataName, std::string_view skinName);

    /// Starts a clip, which takes `overrideDuration` seconds unless that is negative. Clips never blend into each
    /// other, so `force` changes nothing.
    void SetAnimation(AnimaType tag, bool force, bool loop, float overrideDuration = -1);

    /// Shows it with a white flash.
    void Activate();
    void SetActiveImages(bool isShown);

    void SetWhiteFill(float fill) override;
    void GrayOut(bool isGray);
    void SetAlpha(float alpha);

    float Scale() const { return _scale; }
    /// It starts at 0.
    void SetScale(float scale);
    void FlipScale(bool faceRight);

    float Rotation() const { return _currentRotation; }
    void SetRotation(float degrees);
    void SetRotation(Vec2 direction) { SetRotation(AngleOf(direction)); }
    /// Stands it on the nearer side wall.
    void ResetGroundRotation();
    /// Turns the shorter way round.
    Tween RotationAnimation(float targetRotation, float duration);

    void ResetTransform();

private:
    void CleanUp() override;
    void WriteColors();

    SkeletonLoader& _skeletons;
    Node& _skeletonNode;
    SkeletonRenderer& _renderer;

    float _scale = 0;
    float _currentRotation = 0;
    bool _isFlipped = false;
    float _whiteFill = 0;
    float _grayVal = 1;
    float _alpha = 1;
};

using AnimaType = SpineEffect::AnimaType;

} // namespace vexa
