/*
 * Maps a portrait id to a sprite name by position and looks that name up in the catalogue.
 */
#include "client/toolkit/catalogues/ProfilePictures.h"

namespace vexa {
namespace {

constexpr std::string_view Keys[] = {
    "pp_default_diamond",
    "pp_default_star",
    "pp_default_fire",
    "pp_yurra",
    "pp_bayu",
    "pp_visa",
    "pp_ospo",
    "pp_ark",
    "pp_aros",
    "pp_flikk",
    "pp_jade",
    "pp_mars",
    "pp_fiona",
    "pp_duke",
    "pp_ivan",
};
// Catches a missing key but not a misplaced one: the keys must stand in id order.
static_assert(std::size(Keys) == ProfilePictureIdMax + 1);

} // namespace

const Sprite& ProfilePictures::GetProfilePicture(ProfilePictureId id) const {
    // A negative id would become a huge index here, so the one upper check covers it too.
    const auto index = static_cast<size_t>(id);
    return GetSprite(Keys[index < std::size(Keys) ? index : 0]);
}

} // namespace vexa
