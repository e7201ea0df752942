/*
 * Declares stateless functions that return a new string for a currency amount, a marble count, a
 * marble type or a profile picture; the marble count ignores its type.
 */
#pragma once

#include "shared/records/Content.h"
#include "shared/records/Cost.h"
#include "shared/records/ProfilePictureId.h"

#include <string>

namespace vexa {

/// The titles of rewards and purchases.
struct TitleCreator {
    static std::string CurrencyTitle(CurrencyType currency, int amount);
    static std::string MarbleCountTitle(MarbleType marble, int amount);
    static std::string MarbleTypeTitle(MarbleType marble);
    static std::string ProfilePictureTitle(ProfilePictureId picture);
};

} // namespace vexa
