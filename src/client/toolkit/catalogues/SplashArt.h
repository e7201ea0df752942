#pragma once

#include <string_view>

namespace vexa {

class AssetLoader;
struct Sprite;

enum class SplashArtType { Default, VexaPass, SpecialMarble, FriendlyMarble, DukePickup };

/// The large pictures of the shops, each loaded when it is first asked for.
class SplashArt {
public:
    explicit SplashArt(AssetLoader& assets) : _assets(assets) {}

    static std::string_view SplashArtTypeToString(SplashArtType sat);

    const Sprite& GetSplashArt(SplashArtType type) const;

private:
    AssetLoader& _assets;
};

} // namespace vexa
