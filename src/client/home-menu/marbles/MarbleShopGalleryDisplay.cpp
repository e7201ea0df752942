/*
 * Scrolls a column of marble posters. The constructor lists the marbles and gives each a rep with
 * a fixed place in the column. A rep fills a display only while it holds one, and passes that
 * display's clicks to the menu's actions together with its own marble. When an action succeeds,
 * `Refresh` reads the inventory anew.
 */
#include "client/home-menu/marbles/MarbleShopGalleryDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "core/GameLog.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr float MarbleElementHeight = MarbleShopLayout::Size.y;
constexpr float Spacing = 10;

/// Those on sale, then those that are only in stock.
std::vector<MarblePointer> ListMarbles(const DataContext& data) {
    std::vector<MarblePointer> marbles;
    for (const MarbleShopItem& item : data.Title.TitleStore.MarbleShop) {
        marbles.push_back({item.MarbleType, item.SecondaryId});
    }

    // The list grows as it is searched, so a stocked marble repeats neither a shop entry nor an
    // earlier stock entry. Other content is logged and skipped.
    for (const Content& stock : data.Inventory.MarbleStock) {
        if (stock.Type != ContentType::Marble) {
            GameLog::Warning("Content is not Marble");
        } else if (std::ranges::count(marbles, MarblePointer::Of(stock)) == 0) {
            marbles.push_back(MarblePointer::Of(stock));
        }
    }
    return marbles;
}

} // namespace

void MarbleShopItemElementRep::Refresh() {
    // An action may report back after the poster has scrolled away, and then there is no display
    // to fill.
    if (!IsOccupied()) return;

    const PlayerInventory& inventory = _menu.Data.Inventory;
    // Either lookup may come back empty, which hides the buttons that depend on it; the poster
    // keeps its place.
    ElementDisplay()->UpdateDisplay(_marble, inventory.TryGetMarbleShop(_marble), inventory.TryGetMarbleStock(_marble));
}

void MarbleShopItemElementRep::DisplayElementObtained(MarbleShopElementDisplay& display) {
    Refresh();
    ListenWhileShown(display.PurchaseClicked, [this](MarblePurchaseCount count) { OnPurchaseClicked(count); });
    ListenWhileShown(display.CrushStockClicked, [this] { OnCrushStockClicked(); });
}

void MarbleShopItemElementRep::OnPurchaseClicked(MarblePurchaseCount count) {
    _menu.Actions.PurchaseAndCrushMarble(_marble, count, [this] {
        GameLog::Info("Successfully purchased Marble");
        Refresh();
    });
}

void MarbleShopItemElementRep::OnCrushStockClicked() {
    _menu.Actions.CrushStockMarble(_marble, [this] {
        GameLog::Info("Successfully crushed stock marble");
        Refresh();
    });
}

MarbleShopGalleryDisplay::MarbleShopGalleryDisplay(Node& node, HomeMenuContext& menu)
    : StoreGallery(node, menu),
      _marblePosterGroup(
          [this, &menu]() -> MarbleShopElementDisplay& {
              const Place place = Place::Around(Anchor::CenterTop, {}, MarbleShopLayout::Size);
              return Put<MarbleShopElementDisplay>(Rows(), "Poster", place, menu.Kit);
          },
          Limits().Rect, MarbleElementHeight) {
    _marblePosterGroup.InitializeAvailableDisplays(3);

    // Offsets mark the posters' centres and fall down the column: -150, -460, -770.
    float baseOffset = -MarbleElementHeight / 2;
    for (const MarblePointer marble : ListMarbles(menu.Data)) {
        _marblePosterGroup.AddRep(menu, marble, baseOffset);
        baseOffset -= MarbleElementHeight + Spacing;
    }
    // Needs all the reps in place, as the lowest one bounds the scrolling.
    ResetOffsetLimits(_marblePosterGroup.LowestPoint());
}

void MarbleShopGalleryDisplay::ChangeOffset(float offset) {
    StoreGallery::ChangeOffset(offset);
    _marblePosterGroup.MoveReps(offset, true);
}

void MarbleShopGalleryDisplay::ManualEnable() {
    StoreGallery::ManualEnable();
    // Stock and offers may have changed while the gallery was off.
    _marblePosterGroup.RefreshReps();
}

} // namespace vexa
