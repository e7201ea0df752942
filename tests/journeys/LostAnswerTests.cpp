/*
 * Lets the services carry out a batch of inventory actions but drops their answers, then checks
 * that the batch counts once, however often it is sent. A coin pack and a marble are bought, every
 * try loses its answer, and a second marble later brings the old batch through. What the first
 * marble held must arrive by the late-crush event, and game and backend must agree on the gems.
 */
#include "platform/backend/BackendJson.h"
#include "tests/journeys/support/LoopbackServices.h"
#include "tests/journeys/support/Shopper.h"

#include <nlohmann/json.hpp>

namespace vexa {
namespace {

constexpr ShopItemPointer SmallCoinPack{PurchaseType::Coin, 0, 0};

std::vector<Content> CrushedIn(const std::string& answer) {
    const auto function = ParseForeignJson(answer).at("data").get<ExecuteFunctionResult>();
    const auto pointers = FromJson<RunInventoryActionsResult>(function.FunctionResult)
                              .InventoryActionResultPiece.MarbleCrushResultPointers;
    // An answer with no crush or with several gives an empty list, which the size check in the
    // test then turns down.
    return pointers.size() == 1 ? pointers[0].CrushContents : std::vector<Content>{};
}

TEST(LostAnswers, WhatTheBackendDidBeforeItsAnswerWasLostIsDoneOnceAndPaysOnce) {
    Shopper player({.IsOverLoopback = true});
    player.BecomeRich();
    auto& services = dynamic_cast<LoopbackServices&>(player.Services());
    const auto backendGems = [&] { return services.Players().Load(player.Data().Profile.EntityId).Data.Currencies[1]; };
    const int coins = player.Coins();
    const int gems = player.Gems();
    std::vector<std::vector<Content>> lateCrushes;
    const Subscription late = player.Data().Actions.LateCrushOpened.Subscribe(
        [&](std::span<const Content> contents) { lateCrushes.emplace_back(contents.begin(), contents.end()); });

    // Set after the player was made rich, so that the answers to the preparation still arrive. It
    // picks calls by a name in their body and lets others through.
    services.LosesAnswerTo = [](const services::ServiceRequest& request) {
        return request.Body.find("RunInventoryActions") != std::string::npos;
    };
    player.Go("UpperBar/Coins");
    player.Ask(player.Find(ShopItemElementDisplay::NodeName(SmallCoinPack)));
    player.Confirm();
    player.Run(2.5);
    player.Go("LowerBar/MarbleTab");
    player.Ask(player.ScrollTo("MarbleShop/Special/Single"));
    player.Tap("PurchaseConfirmation/Confirm");
    ASSERT_TRUE(player.RunUntil([&] { return player.IsShown("Memo"); }, 60));

    ASSERT_EQ(services.LostAnswers.size(), 3u) << "the first send and its two retries";
    const std::vector<Content> firstDraw = CrushedIn(services.LostAnswers[0]);
    ASSERT_EQ(firstDraw.size(), 1u);
    // A repeated request has to bring the draw that was already made, not a new one.
    for (const std::string& retried : services.LostAnswers) EXPECT_EQ(CrushedIn(retried), firstDraw);
    // Forty for the coin pack and 30 for the marble, taken once although three sends arrived.
    EXPECT_EQ(backendGems(), gems - 40 - 30);

    // The next flush carries the lost batch again, with a newer crush behind it.
    services.LosesAnswerTo = nullptr;
    player.Run(2);
    player.Ask(player.ScrollTo("MarbleShop/Special/Single"));
    player.Confirm();
    EXPECT_EQ(player.WatchCrush(), 1);
    EXPECT_EQ(lateCrushes, std::vector<std::vector<Content>>{firstDraw});

    // One pack and two marbles: 40 + 60 = 100 gems in all, with the lost batch sent yet again in
    // between.
    EXPECT_EQ(player.Gems(), gems - 40 - 2 * 30);
    EXPECT_EQ(player.Coins(), coins + 500);
    EXPECT_EQ(backendGems(), player.Gems());
    player.ExpectSameHoldingsAfterRestart();
    // The restart must not announce the late crush a second time.
    EXPECT_EQ(lateCrushes.size(), 1u);
}

} // namespace
} // namespace vexa
