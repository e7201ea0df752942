/*
 * Lays the shop out as one scrolling column of groups, each a banner with a grid of offers below
 * it. The constructor adds the groups from top to bottom, and _lowestPoint carries the end of one
 * group to the start of the next. Three shelves hold the offers by size, each with its own pool of
 * displays, and several groups can share a shelf. Scrolling passes the same offset to the banners
 * and all shelves.
 */
#include "client/home-menu/shop/ShopGalleryDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/shop/CardItemDisplay.h"
#include "client/home-menu/shop/PlacardItemDisplay.h"
#include "client/home-menu/shop/PosterItemDisplay.h"
#include "client/toolkit/animations/ClockTurnAnimationBroadcaster.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr float Spacing = 20;

Place RowPlace(Vec2 size) {
    return Place::Around(Anchor::CenterTop, {}, size);
}

} // namespace

template <class Display>
ShopGalleryDisplay::Shelf ShopGalleryDisplay::MakeShelf(Vec2 elementSize, int columnCount, int spareDisplays) {
    // The size is captured by value because the shelf keeps this function and may call it after
    // MakeShelf has returned.
    const auto create = [this, elementSize]() -> ShopItemElementDisplay& {
        return Put<Display>(Rows(), "Offer", RowPlace(elementSize), _menu);
    };
    Shelf shelf{elementSize, columnCount, {create, Limits().Rect, elementSize.y}};
    shelf.Group.InitializeAvailableDisplays(spareDisplays);
    return shelf;
}

ShopGalleryDisplay::ShopGalleryDisplay(Node& node, HomeMenuContext& menu)
    : StoreGallery(node, menu),
      _menu(menu),
      _clock(node.Add<ClockTurnAnimationBroadcaster>(CanvasStateOf(node))),
      _banners(
          [this]() -> ShopBannerDisplay& {
              return Put<ShopBannerDisplay>(Rows(), "Banner", RowPlace(ShopBannerLayout::Size), _menu, _clock);
          },
          Limits().Rect, ShopBannerLayout::Size.y),
      _cards(MakeShelf<CardItemDisplay>(CardItemLayout::Size, 3, 6)),
      _placards(MakeShelf<PlacardItemDisplay>(PlacardItemLayout::Size, 2, 4)),
      _posters(MakeShelf<PosterItemDisplay>(PosterItemLayout::Size, 1, 1)) {
    _banners.InitializeAvailableDisplays(3);

    const TitleStore& store = menu.Data.Title.TitleStore;
    // The pass is offered only until the player owns it. The single item is passed as a span of
    // one, without a copy.
    if (store.PassShop && !menu.Data.Inventory.HasPass) AddReps({PurchaseType::Pass}, {&*store.PassShop, 1}, _posters);
    AddStandardGroup(StandardShopType::DailyDeal, _cards);
    AddStandardGroup(StandardShopType::WeeklyDeal, _placards);
    AddStandardGroup(StandardShopType::MonthlyDeal, _posters);
    AddReps({PurchaseType::Coin}, store.CoinShop, _cards);

    // Has to follow the last group, since the scroll range ends at the lowest point reached.
    ResetOffsetLimits(_lowestPoint);
}

void ShopGalleryDisplay::ChangeOffset(float offset) {
    StoreGallery::ChangeOffset(offset);
    _banners.MoveReps(offset, true);
    for (Shelf* shelf : {&_cards, &_placards, &_posters}) shelf->Group.MoveReps(offset, true);
}

void ShopGalleryDisplay::ForceChangeOffset(int type) {
    // The coins come last, and the end of the scroll leaves them just clear of the lower bar.
    if (type == CoinGroup) ChangeOffset(Limits().Offset.Upper);
}

void ShopGalleryDisplay::ManualEnable() {
    StoreGallery::ManualEnable();
    // Cards gain points and levels on other screens.
    _cards.Group.RefreshReps();
}

void ShopGalleryDisplay::AddStandardGroup(StandardShopType type, Shelf& shelf) {
    const auto& groups = _menu.Data.Inventory.StandardStore.ShopGroups;
    const auto group = std::ranges::find(groups, type, &StandardShopGroup::ShopType);
    // A shop type that the inventory does not hold is left out, with no banner and no gap.
    if (group == groups.end()) return;

    const ShopGroupHeading heading{PurchaseType::Standard, static_cast<int>(group - groups.begin()),
                                   group->ExpirationDateTime()};
    AddReps(heading, std::vector<ShopItem>(group->ShopItems.begin(), group->ShopItems.end()), shelf);
}

void ShopGalleryDisplay::AddReps(const ShopGroupHeading& heading, std::span<const ShopItem> items, Shelf& shelf) {
    // This is also true of an empty list, so a group with nothing to sell adds no banner and
    // leaves _lowestPoint as it was.
    if (std::ranges::all_of(items, [](const ShopItem& item) { return item.Content.Type == ContentType::Empty; }))
        return;

    _banners.AddRep(heading, _lowestPoint - Spacing - _banners.HalfElementHeight());

    const Vec2 stride = shelf.ElementSize + Spacing;
    // Centres the columns: three stand at -stride, 0 and +stride, two at half a stride on either
    // side, and one at 0. The banner must already have been added, as the first row hangs from its
    // lower edge.
    const Vec2 first{-stride.x * (shelf.ColumnCount - 1) / 2,
                     _banners.LowestPoint() - Spacing - shelf.Group.HalfElementHeight()};
    for (int i = 0; i < std::ssize(items); ++i) {
        // Fills rows from left to right. In three columns item 4 gets column 4 % 3 = 1 and row 4 /
        // 3 = 1, the middle of the second row. An empty item among others keeps its cell, so the
        // index in the pointer still matches the store's list.
        const Vec2 cell(i % shelf.ColumnCount, -(i / shelf.ColumnCount));
        const ShopItemPointer pointer{heading.PurchaseType, heading.ShopGroupIndex, i};
        shelf.Group.AddRep(_menu, pointer, first + cell * stride);
    }
    _lowestPoint = shelf.Group.LowestPoint();
}

} // namespace vexa
