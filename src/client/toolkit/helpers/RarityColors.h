/*
 * Maps a rarity to a fixed colour, usable in constant expressions.
 */
#pragma once

#include "platform/engine/scene/Color.h"
#include "shared/records/EntityItemRarity.h"

namespace vexa {

/// The colour by which players know a rarity.
struct RarityColors {
    static constexpr Color Get(RarityType rarity) {
        switch (rarity) {
        case RarityType::Rare: return {0.16f, 0.62f, 0.87f};
        case RarityType::Epic: return {0.561f, 0.094f, 0.996f};
        case RarityType::Legendary: return {0.996f, 0.776f, 0.098f};
        case RarityType::Ancient: return {0.765f, 0.176f, 0.173f};
        // Catches each rarity without a case above, so the lookup gives a colour for any value and
        // never fails.
        default: return {0.67f, 0.96f, 0.46f};
        }
    }
};

} // namespace vexa
