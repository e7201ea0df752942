#pragma once

#include "client/home-menu/shop/ShopBannerDisplay.h"
#include "client/home-menu/shop/ShopItemElementRep.h"
#include "client/home-menu/shop/StoreGallery.h"
#include "client/toolkit/gallery/GalleryElementGroup.h"
#include "shared/store/StandardStore.h"

namespace vexa {

/// The shop: the pass, the timed deals and the coins, each group under a banner. Its rows are laid out once.
class ShopGalleryDisplay final : public StoreGallery {
public:
    /// The only group that can be scrolled to.
    static constexpr int CoinGroup = 0;

    ShopGalleryDisplay(Node& node, HomeMenuContext& menu);

    void ChangeOffset(float offset) override;
    void ForceChangeOffset(int type);

private:
    /// The offers that share a kind of display.
    struct Shelf {
        Vec2 ElementSize;
        int ColumnCount;
        GalleryElementGroup<ShopItemElementRep, ShopItemElementDisplay> Group;
    };

    template <class Display>
    Shelf MakeShelf(Vec2 elementSize, int columnCount, int spareDisplays);

    void ManualEnable() override;

    void AddStandardGroup(StandardShopType type, Shelf& shelf);
    void AddReps(const ShopGroupHeading& heading, std::span<const ShopItem> items, Shelf& shelf);

    HomeMenuContext& _menu;
    const ClockTurnAnimationBroadcaster& _clock;
    GalleryElementGroup<BannerElementRep, ShopBannerDisplay> _banners;
    Shelf _cards;
    Shelf _placards;
    Shelf _posters;
    /// The bottom of the rows that have been added.
    float _lowestPoint = 0;
};

} // namespace vexa
