/*
 * Turns a card's points into the text and the fill of its gauge, with zero required points
 * standing for the top level.
 */
#include "client/home-menu/displays/CardProgress.h"

#include "shared/records/EntityItemInstance.h"

#include <fmt/core.h>

#include <algorithm>

namespace vexa {

CardProgress CardProgress::Of(const EntityItemInstance& card) {
    return {static_cast<float>(card.CurrentPoints()), card.IsMaxLevel() ? 0 : card.RequiredPoints()};
}

std::string CardProgress::Text() const {
    return Required == 0 ? "MAX" : fmt::format("{}/{}", static_cast<int>(Points), Required);
}

// The top level counts as full, which also avoids dividing by zero. Surplus points stop at 1, as
// with 25 of 20.
float CardProgress::Fill() const {
    return Required == 0 ? 1 : std::clamp(Points / static_cast<float>(Required), 0.f, 1.f);
}

} // namespace vexa
