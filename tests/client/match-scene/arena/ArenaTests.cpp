/*
 * Checks what the arena puts on the screen: where the camera places the player's nexus, how the
 * background walls move, and whether a preview is drawn to its texture or to the screen. The wall
 * tests need just a toolkit and read layer offsets frame by frame, while the others run a whole
 * match and look at the camera or at captured pixels.
 */
#include "platform/engine/render/Bitmap.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Texture.h"
#include "tests/client/match-scene/support/MatchSceneDriver.h"
#include "tests/client/match-scene/support/RecordedMatch.h"
#include "tests/core/CapturedLog.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using Args = GameSceneInitializationArgs;

TEST(Arena, ShowsEitherPlayerTheirOwnNexusAtTheBottomEvenAfterAShake) {
    for (const GameSide side : {GameSide::BOTTOM, GameSide::TOP}) {
        MatchSceneDriver game;
        game.Open(Args::Replay(RecordedMatch::Play(1, side, 10).Replay));
        game.Run(1);
        game.Scene.ScreenShakeProxy(1);
        game.Run(0.1);
        // The second shake begins 0.1 s after the first, so a camera that took its shaken position
        // for its resting place would end off the mark.
        game.Scene.ScreenShakeProxy(1);
        game.Run(2);

        const Vec2 nexus = game.Scene.Context().GameplayCamera.WorldToScreen({0, 8 * ToSign(side)});
        const Vec2 share = nexus / game.GetEngine().ScreenSize();
        EXPECT_NEAR(share.x, 0.5f, 1e-4f);
        // The nexus lies 8 from the centre, so the expected height is (12.2 + 2.5 - 8) / 24.4,
        // about 0.275 of the screen, for either side.
        EXPECT_NEAR(share.y, (12.2f + 2.5f - 8) / 24.4f, 1e-4f);
    }
}

TEST(Arena, WallsRaceAndRumbleUntilTheyAreBrakedFrontToBack) {
    ToolkitDriver driver;
    auto& walls = driver.Root().AddChild("Canyon").Add<BackgroundWallManager>(driver.Kit);
    const auto racingLayers = [&] {
        const std::array before{walls.Offset(0).y, walls.Offset(1).y, walls.Offset(2).y};
        driver.Step();
        std::vector<size_t> racing;
        for (size_t layer = 0; layer < before.size(); ++layer) {
            if (std::abs(walls.Offset(layer).y - before[layer]) > 0.005f) racing.push_back(layer);
        }
        return racing;
    };

    walls.PlayPreGameMovement();
    driver.Run(0.5);
    EXPECT_THAT(racingLayers(), testing::ElementsAre(0, 1, 2));

    walls.StopPreGameMovement();
    driver.Run(1.1);
    EXPECT_THAT(racingLayers(), testing::ElementsAre(2));
    EXPECT_TRUE(driver.IsPlaying(ClipType::RumbleLoop));

    driver.Run(1);
    EXPECT_THAT(racingLayers(), testing::IsEmpty());
    EXPECT_FALSE(driver.IsPlaying(ClipType::RumbleLoop));
}

TEST(Arena, WallsFlinchByTheBlowUnlessAHeavierOneIsShowing) {
    ToolkitDriver driver;
    auto& walls = driver.Root().AddChild("Canyon").Add<BackgroundWallManager>(driver.Kit);
    walls.PlayIdleMovement();

    const struct {
        int Damage;
        float WidestSpread;
    } blows[] = {{25, 0}, {515, 0.2f}, {200, 0}, {224, 0.08f}, {5000, 0.4f}};
    // The walls are not reset between blows, so the order counts: 200 follows 515 by 55 frames and
    // must show nothing, while 224 follows it by 110 and must spread the walls by 0.08.
    for (const auto& [damage, widestSpread] : blows) {
        walls.OutJump(damage);
        float widest = 0;
        for (int frame = 0; frame < 55; ++frame) {
            driver.Step();
            widest = std::max(widest, walls.Offset(2).z);
        }
        EXPECT_NEAR(widest, widestSpread, 0.001f) << damage;
        EXPECT_EQ(walls.Offset(0).x, -0.25f);
    }
}

TEST(Arena, APreviewGoesToItsTextureAndNotToTheScreen) {
    MatchSceneDriver game;
    const Bitmap before = game.Capture();

    CapturedLog log;
    const auto texture = game.Scene.PreviewTexture().Initialize(450, 720);
    EXPECT_EQ(game.Scene.PreviewTexture().Initialize(10, 10), texture);
    EXPECT_EQ(log.Errors.size(), 1u);

    game.Start(Args::Preview(PreviewEntry::EmptyPreviewEntryList()));
    game.Run(1);
    EXPECT_TRUE(game.Capture().Pixels == before.Pixels);

    // A changed screen after Disable proves that the match had something to draw, without which
    // the equality above would mean little.
    game.Scene.PreviewTexture().Disable();
    EXPECT_FALSE(game.Capture().Pixels == before.Pixels);
}

} // namespace
} // namespace vexa
