#pragma once

#include "shared/records/EIT.h"

namespace vexa {

/// One slot of a team: a card and the skin it wears.
struct TeamMember {
    EIT EntityItemType = EIT::Null;
    /// Skin 0 is the default, which every owner may use.
    uint8_t Skin = 0;

    static constexpr TeamMember EmptyMember() { return {}; }

    constexpr bool IsNull() const { return EntityItemType == EIT::Null; }
    bool operator==(const TeamMember&) const = default;
};

} // namespace vexa
