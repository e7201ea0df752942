#pragma once

#include "platform/engine/scene/Node.h"

#include <algorithm>
#include <vector>

namespace vexa {

/// Every effect of a kind that is out of its pool, at or below a node.
template <class Effect>
std::vector<Effect*> LiveEffects(const Node& node) {
    if (!node.IsActive()) return {};

    std::vector<Effect*> effects;
    if (auto* effect = node.Get<Effect>()) effects.push_back(effect);
    for (const auto& child : node.Children()) std::ranges::copy(LiveEffects<Effect>(*child), back_inserter(effects));
    return effects;
}

} // namespace vexa
