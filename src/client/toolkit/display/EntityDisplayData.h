#pragma once

#include "client/toolkit/catalogues/EntityClass.h"
#include "client/toolkit/display/EntityStat.h"
#include "client/toolkit/display/SkinData.h"
#include "shared/records/EntityItemRarity.h"
#include "simulation/sources/PreviewEntry.h"

#include <vector>

namespace vexa {

/// Everything that the menus and the match show of a card. The records never change.
struct EntityDisplayData {
    static constexpr char MiniTravelersAddress[] = "Mini_Travelers";
    static constexpr char MiniMinionsAddress[] = "Mini_Minions";

    /// `Null` has a record too; a number that names nothing throws.
    static const EntityDisplayData& GetData(EIT eit);

    /// Where a traveler's full skeleton is.
    static std::string SkinAddress(std::string_view name);

    int ElixirCost() const;
    const SkinData& DefaultSkin() const { return Skins.front(); }

    /// Throws for `Null`.
    RarityType Rarity() const { return EntityItemTypeToRarityData(EntityType).Rarity; }

    EIT EntityType = EIT::Null;
    vexa::EntityClass EntityClass = vexa::EntityClass::Traveler;
    std::string DisplayName;
    std::string Description;
    std::vector<SkinData> Skins; ///< By skin id.
    std::vector<EntityStat> Stats;
    std::vector<PreviewEntry> PreviewEntries;
};

} // namespace vexa
