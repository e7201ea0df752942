#pragma once

#include "client/home-menu/displays/CardProgress.h"
#include "client/home-menu/stats/StatsLayout.h"
#include "platform/engine/tween/Animation.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

class CanvasParticles;

/// Writes a card's facts on the stats screen, and celebrates its upgrades.
class StatAnimationManager final : public Component {
public:
    /// `fullBody` is the large figure, which swells during an upgrade while `sparkles` burst from behind it.
    StatAnimationManager(Node& node, Toolkit& kit, CardFactsLayout facts, Node& fullBody, CanvasParticles& sparkles);

    void SetEntityToDisplay(const EntityItemInstance& card);

    /// For a card that has just gone up one level.
    void PlayUpgradeAnimation(const EntityItemInstance& card, std::function<void()> onComplete);

private:
    void ShowLevel(const EntityItemInstance& card) const;
    Animation FillGauge(CardProgress progress, float duration, Easing easing) const;
    Animation CountPoints(const EntityItemInstance& card) const;

    Toolkit& _kit;
    CardFactsLayout _facts;
    Node& _entityFullBodyTransform;
    CanvasParticles& _upgradeParticles;
    Tween _animationSequence;
};

} // namespace vexa
