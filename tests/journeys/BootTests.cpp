#include "platform/engine/canvas/Label.h"
#include "tests/core/CapturedLog.h"
#include "tests/journeys/support/GameDriver.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

TEST(Boot, AReturningPlayerIsTheSamePlayerAndLandsOnThePlayScreen) {
    const CapturedLog log;
    GameDriver game;
    const std::string player = game.Data().Profile.EntityId;

    game.Restart();

    EXPECT_EQ(game.Data().Profile.EntityId, player);
    EXPECT_TRUE(game.IsShown("Home/Play"));
    EXPECT_FALSE(game.IsShown("Boot"));
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST(Boot, AnUnreachableBackendShowsItsError) {
    GameDriver game;
    game.Kill();
    game.Services().IsOffline = true;

    game.Launch();
    game.Step();
    game.SavePicture("boot");
    game.Run(5);

    EXPECT_EQ(game.Find("Boot/State").Get<Label>()->Text(), "Failed to login...");
    EXPECT_NE(game.Find("Boot/Error").Get<Label>()->Text(), "");
    EXPECT_EQ(game.GetGame().GetCoordinator(), nullptr);
    game.SavePicture("boot-failed");
}

} // namespace
} // namespace vexa
