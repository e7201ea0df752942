#pragma once

#include "shared/records/EIT.h"

#include <optional>

namespace vexa {

/// A player's portrait.
enum class ProfilePictureId : uint16_t {
    Diamond_Default,
    Star_Default,
    Fire_Default,

    // In the travelers' own order.
    Yurra_Default,
    Bayu_Default,
    Visa_Default,
    Ospo_Default,
    Ark_Default,
    Aros_Default,
    Flikk_Default,
    Jade_Default,
    Mars_Default,
    Fiona_Default,
    Duke_Default,
    Ivan_Default,
};

inline constexpr int ProfilePictureIdMax = static_cast<int>(ProfilePictureId::Ivan_Default);

/// A traveler's portrait; the other cards have none.
constexpr std::optional<ProfilePictureId> TryConvertEntityItemIdToProfilePictureId(EIT eit) {
    if (eit < EIT::t_Yurra || eit > EIT::t_Ivan) {
        return std::nullopt;
    }
    const int traveler = static_cast<int>(eit) - static_cast<int>(EIT::t_Yurra);
    return static_cast<ProfilePictureId>(static_cast<int>(ProfilePictureId::Yurra_Default) + traveler);
}

} // namespace vexa
