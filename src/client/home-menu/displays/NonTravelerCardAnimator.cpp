/*
 * While enabled, reads the engine's clock at each update and sets the card's height between -50
 * and 50 and its white tint between 0 and 0.3, pulsing twice per bob.
 */
#include "client/home-menu/displays/NonTravelerCardAnimator.h"

#include "platform/engine/scene/Engine.h"

#include <cmath>

namespace vexa {
namespace {

constexpr float BobHeight = 50;
constexpr float BrightestTint = 0.3f;

} // namespace

void NonTravelerCardAnimator::OnUpdate() {
    const double time = GetEngine().Time();
    _nonTravelerCard.GetNode().SetY(BobHeight * static_cast<float>(std::sin(time)));
    _nonTravelerCard.SetWhiteTint(BrightestTint * static_cast<float>(std::sin(2 * time) + 1) / 2);
}

} // namespace vexa
