#pragma once

#include "client/toolkit/renderers/SplashRenderer.h"

namespace vexa {

/// Lets the card that stands in for a figure float and shimmer.
class NonTravelerCardAnimator final : public Component {
public:
    NonTravelerCardAnimator(Node& node, SplashRenderer& card) : Component(node), _nonTravelerCard(card) {}

    void SetState(bool isAnimating) { SetEnabled(isAnimating); }

private:
    void OnUpdate() override;

    SplashRenderer& _nonTravelerCard;
};

} // namespace vexa
