/*
 * Fills one catalogue from two atlases and turns a currency and an index into the name of a
 * numbered pile sprite.
 */
#include "client/toolkit/catalogues/Headshots.h"

#include "core/GameLog.h"

namespace vexa {
namespace {

constexpr int CoinPiles = 3;
constexpr int GemPiles = 6;

} // namespace

void Headshots::InitializeAtlases(const SpriteAtlas& entityHeadshots, const SpriteAtlas& currencyHeadshots) {
    // AddAll throws on a taken name, so the two atlases must not share one.
    AddAll(entityHeadshots);
    AddAll(currencyHeadshots);
}

const Sprite* Headshots::GetCurrencySprite(CurrencyType currency, int index) const {
    const auto pile = [&](std::string_view name, int count) {
        // For Coin, index 2 gives "coin2", while -1 or 3 gives "coin0".
        return &GetSprite(fmt::format("{}{}", name, index >= 0 && index < count ? index : 0));
    };
    if (currency == CurrencyType::Coin) return pile("coin", CoinPiles);
    if (currency == CurrencyType::Gem) return pile("gem", GemPiles);

    GameLog::Error("CurrencyType is not Coin or Gem");
    return nullptr;
}

} // namespace vexa
