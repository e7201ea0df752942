/*
 * Shows the heading of a group of offers, with a countdown if the group expires. SetDisplay stores
 * the end time, and each update from the shared clock animation turns the clock hand and writes
 * the remaining time again. Title and colours follow from the purchase type.
 */
#include "client/home-menu/shop/ShopBannerDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/toolkit/animations/ClockTurnAnimationBroadcaster.h"
#include "client/toolkit/helpers/TimeLeftCalculation.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {
namespace {

BannerColorIndex BannerColor(PurchaseType type) {
    switch (type) {
    case PurchaseType::Coin: return BannerColorIndex::Yellow;
    case PurchaseType::Pass: return BannerColorIndex::Red;
    default: return BannerColorIndex::Blue;
    }
}

GlobalColorIndex CountdownColor(PurchaseType type) {
    return type == PurchaseType::Pass ? GlobalColorIndex::Red : GlobalColorIndex::Blue1;
}

std::string_view StandardTitle(StandardShopType type) {
    switch (type) {
    case StandardShopType::DailyDeal: return "Daily Deals";
    case StandardShopType::WeeklyDeal: return "Weekly Deals";
    case StandardShopType::MonthlyDeal: return "Monthly Deals";
    }
    // Reached only by a value outside the enumerators. With no default in the switch, a compiler
    // can warn when a new shop type is left out.
    return "Standard Shop";
}

} // namespace

ShopBannerDisplay::ShopBannerDisplay(Node& node, const HomeMenuContext& menu,
                                     const ClockTurnAnimationBroadcaster& clock)
    : DisplayBase(node), _inventory(menu.Data.Inventory), _layout(BuildShopBannerLayout(node, menu.Kit)) {
    Listen(clock.ClockRotationUpdate, [this](float degrees) {
        _layout.Clock.SetRotation(degrees);
        ShowTimeLeft();
    });
}

void ShopBannerDisplay::SetDisplay(const ShopGroupHeading& group) {
    SetVisualState(true);
    _layout.Banner.Title.SetText(Title(group));
    _layout.Banner.Ribbon.SetBannerColor(BannerColor(group.PurchaseType));

    // Overwritten even when the group has no end, so a reused banner does not go on counting down
    // for its previous group.
    _endTime = group.ExpirationDate;
    _layout.TimePanel.GetNode().SetActive(_endTime.has_value());
    _layout.TimePanel.SetColorIndex(CountdownColor(group.PurchaseType));
    // Writes the time at once, so the panel does not show an old text until the next clock update.
    ShowTimeLeft();
}

// Only a standard group is looked up by its index, which must be valid in the inventory. The other
// types have fixed titles and ignore it.
std::string_view ShopBannerDisplay::Title(const ShopGroupHeading& group) const {
    switch (group.PurchaseType) {
    case PurchaseType::Standard: return StandardTitle(_inventory.GetStandardShopGroup(group.ShopGroupIndex).ShopType);
    case PurchaseType::Coin: return "Coins";
    case PurchaseType::Pass: return "Vexa Pass";
    }
    return "Shop";
}

void ShopBannerDisplay::ShowTimeLeft() const {
    if (_endTime) _layout.Time.SetText(TimeLeftCalculation::TimeLeft(*_endTime, GetEngine().GetClock().Now()));
}

} // namespace vexa
