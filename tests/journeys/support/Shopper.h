#pragma once

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuOrchestrator.h"
#include "client/home-menu/crush/CrushMarbleAnimation.h"
#include "client/home-menu/shop/ShopItemElementDisplay.h"
#include "tests/journeys/support/GameDriver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vexa {

/// A player who goes through the shops and along the roads.
class Shopper : public GameDriver {
public:
    using GameDriver::GameDriver;
    using Phase = CrushMarbleAnimation::Phase;

    const PlayerInventory& Holdings() { return Data().Inventory; }
    int Coins() { return Holdings().Balance(CurrencyType::Coin); }
    int Gems() { return Holdings().Balance(CurrencyType::Gem); }

    /// Starts over as the player that `edit` makes of this one on the backend.
    void Become(const std::function<void(FlatGetDataResult&)>& edit) {
        services::Player player = Services().Players().Load(Data().Profile.EntityId);
        edit(player.Data);
        Services().Players().Save(player);
        Kill();
        Step();
        Open();
    }

    void BecomeRich() {
        Become([](FlatGetDataResult& player) { player.Currencies = {20'000, 5'000, 600, 0}; });
    }

    /// Only a restart shows what the backend has.
    void ExpectSameHoldingsAfterRestart() {
        const Inventory before = Holdings();
        Restart();
        EXPECT_EQ(Holdings().VirtualCurrencies, before.VirtualCurrencies);
        EXPECT_TRUE(static_cast<const Inventory&>(Holdings()) == before);
    }

    /// Taps, and waits for the move or the pop-up that follows.
    void Go(std::string_view path) {
        Tap(path);
        Run(0.5);
    }

    /// Drags the list until the node is clear of whatever lies over its ends.
    Node& ScrollTo(std::string_view path) {
        const Vec2 middle = GetEngine().ScreenSize() / 2.0f;
        for (int drags = 0; drags < 60; ++drags) {
            const float below = IsShown(path) ? middle.y - Find(path).WorldBounds().Center().y : middle.y;
            if (std::abs(below) < middle.y - 170) break;

            Press(middle);
            MoveTo(middle + Vec2(0, std::copysign(260.0f, below)));
            Run(0.3);
            Release();
            Run(0.6);
        }
        return Find(path);
    }

    Node& Offer(ShopItemPointer pointer) { return ScrollTo(ShopItemElementDisplay::NodeName(pointer)); }

    /// Taps, and waits until the pop-up that it opens takes taps.
    void Ask(const Node& button) {
        Tap(button);
        Run(OpeningTime);
    }
    void Confirm() { Go("PurchaseConfirmation/Confirm"); }
    bool IsAsking() { return IsShown("PurchaseConfirmation/Confirm"); }

    Phase CrushPhase() { return Menu().Context().Screens.Crush->CurrentPhase(); }
    void WaitFor(Phase phase) {
        if (!RunUntil([&] { return CrushPhase() == phase; })) throw std::runtime_error("The crush is stuck");
    }
    void TapAnywhere() { Tap(Vec2(320, 600)); }

    /// Plays a crush that has been confirmed to its end, and gives the number of prizes.
    int WatchCrush() {
        WaitFor(Phase::Anticipation);
        TapAnywhere();
        WaitFor(Phase::Reveal);

        int prizes = 0;
        for (; CrushPhase() == Phase::Reveal && prizes < 100; ++prizes) {
            TapAnywhere();
            Run(0.1);
        }
        Run(0.5);
        return prizes;
    }

    /// Gives the toast, and waits until it has gone.
    std::string TakeToast() {
        const std::string toast = IsShown("Memo") ? TextOf("Memo") : "";
        Run(3);
        return toast;
    }

    /// The picture's name tells the screen's shape.
    void Photograph(std::string_view name) {
        SavePicture(fmt::format("{}-{:.0f}x9", name, 9 * GetEngine().ScreenSize().y / GetEngine().ScreenSize().x));
    }
};

} // namespace vexa
