#pragma once

#include "client/data/player/ShopItemPointer.h"
#include "client/home-menu/shop/ShopLayout.h"
#include "client/toolkit/gallery/DisplayBase.h"
#include "client/toolkit/gallery/ElementRep.h"

#include <chrono>
#include <optional>

namespace vexa {

class ClockTurnAnimationBroadcaster;
class PlayerInventory;
struct HomeMenuContext;

/// What a banner says about the offers below it.
struct ShopGroupHeading {
    vexa::PurchaseType PurchaseType{};
    int ShopGroupIndex = 0;
    std::optional<std::chrono::sys_seconds> ExpirationDate{};
};

/// The title of a group of offers, and the time that is left to buy them.
class ShopBannerDisplay final : public DisplayBase {
public:
    ShopBannerDisplay(Node& node, const HomeMenuContext& menu, const ClockTurnAnimationBroadcaster& clock);

    void SetDisplay(const ShopGroupHeading& group);

private:
    std::string_view Title(const ShopGroupHeading& group) const;
    void ShowTimeLeft() const;

    const PlayerInventory& _inventory;
    ShopBannerLayout _layout;
    std::optional<std::chrono::sys_seconds> _endTime;
};

class BannerElementRep final : public ElementRep<ShopBannerDisplay> {
public:
    BannerElementRep(const ShopGroupHeading& group, float baseOffset) : ElementRep(baseOffset), _group(group) {}

    void Refresh() override {}

private:
    void DisplayElementObtained(ShopBannerDisplay& display) override { display.SetDisplay(_group); }

    ShopGroupHeading _group;
};

} // namespace vexa
