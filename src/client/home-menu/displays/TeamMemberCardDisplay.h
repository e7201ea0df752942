#pragma once

#include "client/home-menu/displays/CardProgress.h"
#include "client/home-menu/displays/TeamMemberCardLayout.h"
#include "client/toolkit/gallery/DisplayBase.h"

namespace vexa {

struct EntityDisplayData;

/// A card with its cost, class, level and points. Its badges overhang its node by up to 20 units.
/// It starts hidden: `Put<TeamMemberCardDisplay>(parent, "Card", Place::Center({}, TeamMemberCardDisplay::Size), kit)`.
class TeamMemberCardDisplay final : public DisplayBase {
public:
    static constexpr Vec2 Size{135, 135};
    static constexpr float RewardDisplayScale = 1.2f;

    TeamMemberCardDisplay(Node& node, const Toolkit& kit);

    Event<> Clicked;

    TeamCardPressAnimation& PressAnimation() const { return _layout.Press; }
    bool IsShown() const { return GetNode().IsActiveSelf(); }

    /// A card that is not owned has no instance, and shows only its picture, in gray.
    void SetDisplay(const EntityItemInstance* instance, const EntityDisplayData& data, bool isSelected,
                    float xPosition);
    /// Stays where it is.
    void SetBasicDisplay(const EntityItemInstance& instance);
    /// Pops up at a point of the screen, and takes no touches.
    void SetRewardModeDisplay(const EntityItemInstance& instance, Vec2 worldPosition);
    void SetXPosition(float x) { GetNode().SetX(x); }

    // For `requiredPoints` pass `CardProgress::Of(card).Required`, which also serves a card at the top level.
    void SetPointsAndOverrideCurrentPoints(int overridePoints, int requiredPoints);
    void AnimatedReceivedPoints(int startAmount, int endAmount, float emissionDuration, int requiredPoints);

    void PunchRewardScale();
    void DisableAfterDelay(float duration);

private:
    void ShowProgress(CardProgress progress) const;

    const Toolkit& _kit;
    TeamMemberCardLayout _layout;
    Tween _scaleTween;
    Tween _punchTween;
    Tween _receivedPointsTween;
};

} // namespace vexa
