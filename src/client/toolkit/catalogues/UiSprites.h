/*
 * Gives the interface typed access to its icons: some methods choose a sprite by enum value or
 * flag, others return one fixed sprite, and a missing name throws on lookup, not on filling.
 */
#pragma once

#include "client/toolkit/catalogues/EntityClass.h"
#include "client/toolkit/catalogues/SpriteCatalogue.h"
#include "client/toolkit/helpers/RankingUiType.h"
#include "shared/records/Content.h"

namespace vexa {

// The values of these three enums index name tables in UiSprites.cpp, so adding or reordering one
// means changing its table too.
enum class CurrencyUiType { Coin, Gem };
enum class PassStateUiType { Locked, Unlocked, Opened };
enum class AddonNavigationType { News, Gifts, MatchHistory, Ranking, Friends, Options };

/// The icons of the interface.
class UiSprites : public SpriteCatalogue {
public:
    // Throws on a repeated name, so the same atlas cannot be added twice.
    void InitializeAtlas(const SpriteAtlas& atlas) { AddAll(atlas); }

    const Sprite& GetCurrencyUiSprite(CurrencyUiType type) const;
    const Sprite& GetRankingUiSprite(RankingUiType type) const;
    const Sprite& GetPassStateUiSprite(PassStateUiType type) const;
    const Sprite& GetMarbleSprite(MarbleType marbleType) const;
    const Sprite& GetPassTicketUiSprite(bool isPremium) const;
    const Sprite& GetEntityClassSprite(EntityClass type) const;
    const Sprite& GetAddonNavigationUiSprite(AddonNavigationType type) const;

    const Sprite& GetLevelIconSprite() const { return GetSprite("level_icon"); }
    const Sprite& GetEmptySprite() const { return GetSprite("empty_clear"); }
    const Sprite& GetTrophySprite() const { return GetSprite("rank_trophy"); }
};

} // namespace vexa
