/*
 * Describes a jumper's skeleton, skin, size and fighting style as a compile-time value, and maps
 * the style to the matching wind-up and attack animations.
 */
#pragma once

#include "client/toolkit/effects/SpineEffect.h"

#include <string_view>

namespace vexa {

/// The figure of a traveler or a minion, and how it fights.
struct JumperLook {
    enum class Fights { WithWeapon, WithKicks };

    std::string_view SkeletonDataName;
    std::string_view SkinName;
    // Sizes the figure and its side ring alike: 1.5 gives a ring radius of 0.58 * 1.5 = 0.87.
    float Scale;
    Fights Style;

    static constexpr JumperLook Traveler(std::string_view skin, Fights style) {
        return {"Mini_Travelers", skin, 1.5f, style};
    }

    static constexpr JumperLook Minion(std::string_view skin) { return {"Mini_Minions", skin, 1, Fights::WithKicks}; }

    constexpr AnimaType SpineWindUpType() const {
        return Style == Fights::WithWeapon ? AnimaType::WeaponAttack_Intro : AnimaType::KickAttack_Intro;
    }

    constexpr AnimaType SpineAttackType() const {
        return Style == Fights::WithWeapon ? AnimaType::WeaponAttack_Slash : AnimaType::KickAttack_Slash;
    }
};

} // namespace vexa
