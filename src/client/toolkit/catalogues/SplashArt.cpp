/*
 * Turns a picture type into an asset address through a table and has the asset loader load that
 * picture.
 */
#include "client/toolkit/catalogues/SplashArt.h"

#include "client/toolkit/EnumTable.h"
#include "platform/engine/assets/AssetLoader.h"

namespace vexa {
namespace {

// Looked up by position, so the entries must keep the order of SplashArtType.
constexpr std::string_view Addresses[] = {"default", "vexa_pass", "special_marble_splash", "friendly_marble_splash",
                                          "duke_pickup_splash"};

} // namespace

std::string_view SplashArt::SplashArtTypeToString(SplashArtType sat) {
    return EntryFor(Addresses, sat, "sat");
}

const Sprite& SplashArt::GetSplashArt(SplashArtType type) const {
    return _assets.LoadPicture(SplashArtTypeToString(type));
}

} // namespace vexa
