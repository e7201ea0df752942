#pragma once

#include "client/toolkit/catalogues/SpriteCatalogue.h"
#include "shared/records/ProfilePictureId.h"

namespace vexa {

/// The players' portraits.
class ProfilePictures : private SpriteCatalogue {
public:
    void InitializeAtlases(const SpriteAtlas& atlas) { AddAll(atlas); }

    /// An id that this version does not know gives the diamond.
    const Sprite& GetProfilePicture(ProfilePictureId id) const;
};

} // namespace vexa
