#pragma once

#include <string>

namespace vexa {

struct EntityItemInstance;

/// A card's points towards its next level, as its gauge shows them.
struct CardProgress {
    static CardProgress Of(const EntityItemInstance& card);

    /// "3/20", or "MAX".
    std::string Text() const;
    /// From 0 to 1.
    float Fill() const;

    /// Fractional while it is being counted up.
    float Points = 0;
    /// 0 at the top level.
    int Required = 0;
};

} // namespace vexa
