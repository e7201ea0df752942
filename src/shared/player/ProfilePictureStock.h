#pragma once

#include "shared/DataType.h"
#include "shared/records/OptionalList.h"
#include "shared/records/ProfilePictureId.h"

namespace vexa {

/// The portraits that a player owns.
struct ProfilePictureStock {
    static constexpr auto DataType = vexa::DataType::ProfilePicture;

    OptionalList<ProfilePictureId> ProfilePictureIds = OptionalList<ProfilePictureId>::Empty();

    /// False when the portrait is owned already.
    bool TryAddId(ProfilePictureId id) {
        if (std::ranges::find(ProfilePictureIds, id) != ProfilePictureIds.end()) {
            return false;
        }
        ProfilePictureIds.push_back(id);
        return true;
    }

    bool operator==(const ProfilePictureStock&) const = default;
};

} // namespace vexa
