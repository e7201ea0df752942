#pragma once

#include "client/toolkit/EnumTable.h"
#include "platform/engine/scene/Color.h"
#include "simulation/entities/EntityTypeUnion.h"

#include <string_view>

namespace vexa {

/// What tells one kind of crystal from another.
struct CrystalLook {
    std::string_view BaseSprite;
    std::string_view IconSprite;

    /// Of its rings.
    Color SoftColor;

    /// Of the area that its crush reaches.
    Color HardColor;

    static const CrystalLook& Of(CE ce) {
        constexpr Color SoftBlue{0.44f, 0.91f, 1};
        constexpr Color HardBlue{0.2f, 0.66f, 1};
        static constexpr CrystalLook Looks[] = {
            {"Crystal_Red", "Explosion_Icon", {0.98f, 0.4f, 0.58f}, {0.98f, 0.12f, 0.06f}},
            {"Crystal_Green", "Heal_Icon", {0.49f, 0.91f, 0.73f}, {0.29f, 0.91f, 0.17f}},
            {"Crystal_Blue", "Attack_Boost_Icon", SoftBlue, HardBlue},
            {"Crystal_Blue", "Speed_Boost_Icon", SoftBlue, HardBlue},
            {"Crystal_Blue", "Shield_Boost_Icon", SoftBlue, HardBlue},
        };
        return EntryFor(Looks, ce, "ce");
    }
};

} // namespace vexa
