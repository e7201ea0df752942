/*
 * Requests six atlases by address, waits for them in turn and hands each to its catalogue once all
 * have arrived. The coroutine keeps a reference to the toolkit, which must therefore outlive the
 * task.
 */
#include "client/toolkit/catalogues/SpriteAtlasLoader.h"

#include "client/toolkit/Toolkit.h"
#include "core/GameLog.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {
namespace {

// The order must match the names unpacked from atlases below: swapping two here would still
// compile but fill the wrong catalogues.
constexpr std::array Addresses = {"EntityHeadshots",   "CurrencyHeadshots",    "UISpriteAtlas",
                                  "InGameSpriteAtlas", "DrawOrderSpriteAtlas", "ProfilePictures"};

} // namespace

Task<> SpriteAtlasLoader::InitializeAsync(Toolkit& toolkit) {
    std::vector<Task<const SpriteAtlas*>> requests;
    requests.reserve(std::size(Addresses));
    for (const char* address : Addresses) requests.push_back(toolkit.Engine.Assets().LoadAtlasAsync(address));

    std::array<const SpriteAtlas*, Addresses.size()> atlases{};
    for (size_t i = 0; i < atlases.size(); ++i) {
        try {
            atlases[i] = co_await requests[i];
        } catch (const AssetError&) {
            GameLog::Error("Failed to load the sprite atlas {}", Addresses[i]);
            throw;
        }
    }

    const auto [entities, currencies, icons, inGame, drawOrder, portraits] = atlases;
    toolkit.Headshots.InitializeAtlases(*entities, *currencies);
    toolkit.UiSprites.InitializeAtlas(*icons);
    // The in-game atlas goes first, so its sprite wins where the draw-order atlas has the same
    // name.
    toolkit.InGameSprites.AddSpriteAtlas(*inGame);
    toolkit.InGameSprites.AddSpriteAtlas(*drawOrder);
    toolkit.ProfilePictures.InitializeAtlases(*portraits);
}

} // namespace vexa
