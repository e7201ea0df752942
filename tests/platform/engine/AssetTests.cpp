/*
 * Loads assets and draws skeletons with a real engine behind a scene driver. The first test feeds
 * damaged copies of a valid file to a loader of its own; the second puts the same figure on a
 * canvas, on a canvas in one flat color, and in the world, then probes single points of one saved
 * picture.
 */
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/Place.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/skeleton/SkeletonGraphic.h"
#include "platform/engine/skeleton/SkeletonRenderer.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/SceneDriver.h"

#include <gmock/gmock.h>

#include <fstream>

namespace vexa {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(AssetLoader, AMissingOrDamagedFileIsAFailureThatNamesIt) {
    SceneDriver driver;
    // Any intact asset file will do as a source of valid bytes; here a picture stands in for the
    // atlas.
    const std::string whole = driver.GetEngine().Assets().LoadText("textures/logo.picture");
    std::string flipped = whole;
    // Flipping one bit keeps the length, so only a check of the content can notice it.
    flipped[flipped.size() / 2] ^= 1;

    const TemporaryFolder root;
    std::filesystem::create_directory(root / "sprites");
    AssetLoader assets(root.Path(), driver.GetEngine().GetScheduler());
    // The failure surfaces when the task is finished, so starting and finishing belong in the one
    // callable that is expected to throw.
    const auto load = [&] { driver.Finish(assets.LoadAtlasAsync("Icons")); };
    EXPECT_THAT(load, ThrowsMessage<AssetError>(AllOf(HasSubstr("Icons"), HasSubstr("missing"))));

    for (const std::string& bytes :
         {std::string(), whole.substr(0, whole.size() - 1), flipped, 'X' + whole.substr(1)}) {
        // The stream is a temporary and closes at the end of the statement, so the bytes are on
        // disk before the load begins.
        std::ofstream(root / "sprites/Icons.atlas", std::ios::binary) << bytes;
        EXPECT_THAT(load, ThrowsMessage<AssetError>(AllOf(HasSubstr("Icons"), HasSubstr("damaged"))));
    }

    std::ofstream(root / "sprites/Icons.atlas", std::ios::binary) << whole;
    // The same loader succeeds now, so it must not have remembered the earlier failures.
    EXPECT_NO_THROW(load());
}

TEST(Skeletons, StandOnTheirNodeOnTheCanvasAsAShadowAndInTheWorld) {
    SceneDriver driver;
    Node& screen = driver.Root().AddChild("Screen");
    screen.Add<Canvas>(0);

    const auto show = [&](float x) -> SkeletonGraphic& {
        SkeletonGraphic& graphic = screen.AddChild("Figure").Add<SkeletonGraphic>();
        graphic.GetNode().SetWorldPosition({x, 100}).SetScale(3);
        graphic.Player().SetSkeleton(driver.GetEngine().Assets().LoadSkeleton("Mini_Travelers"), "iven");
        graphic.Player().Play("idle", true);
        return graphic;
    };
    show(160);
    SkeletonGraphic& shadow = show(480);
    shadow.SetSolidColor(true);
    shadow.SetColor({0, 1, 0});

    driver.Root().AddChild("Camera").Add<Camera>().SetSize(3);
    SkeletonPlayer& inWorld = driver.Root().AddChild("Unit").Add<SkeletonRenderer>().Player();
    inWorld.SetSkeleton(driver.GetEngine().Assets().LoadSkeleton("Mini_Travelers"), "iven");
    driver.Run(0.5);

    const Bitmap picture = driver.SavePicture("skeletons");
    // Takes points on a screen 640 wide with y counted up from the bottom, while bitmap rows run
    // downwards. At y = 0 the row would be Height, one past the last, so y has to be positive.
    const auto at = [&](int x, int y) {
        return picture.At(x * picture.Width / 640, picture.Height - y * picture.Width / 640);
    };
    // Nothing is drawn at this point, which makes it the reference for the empty spots.
    const Color32 background = at(320, 1300);
    EXPECT_NE(at(320, 800), background);
    EXPECT_EQ(at(320, 670), background);
    EXPECT_EQ(at(320, 1050), background);
    // The node is at y = 100: 230 is inside the body and 70 is below the feet, so the figure
    // stands on its node instead of being centered on it.
    EXPECT_NE(at(160, 230), background);
    EXPECT_EQ(at(160, 70), background);
    // The flat color replaces the figure's own colors completely, hence an exact match.
    EXPECT_EQ(at(480, 230), Color32(0, 255, 0, 255));
}

} // namespace
} // namespace vexa
