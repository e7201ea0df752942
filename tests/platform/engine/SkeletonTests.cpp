/*
 * Plays a one-bone animation through SkeletonPlayer and reads the pose back from the first vertex
 * of the mesh it adds.
 */
#include "platform/engine/skeleton/SkeletonData.h"
#include "platform/engine/skeleton/SkeletonPlayer.h"

#include <gtest/gtest.h>

#include <limits>

namespace vexa {
namespace {

/// One square, which "slide" moves from x = 0 to x = 100 in two seconds.
std::shared_ptr<const SkeletonData> Slider() {
    // Two keys, 0 and 100, spread over 2 seconds, so x grows by 50 a second.
    const SkeletonAnimation slide{"slide", 2, {{0, BoneChannel::X, {0, 100}}}};
    return std::make_shared<SkeletonData>(
        "Slider", BakedSkeleton{.Atlas = {.Pixels = {.Size = {4, 4}}, .Frames = {{.Size = {4, 4}}}},
                                .Skins = {{.Name = "plain", .Bones = {{}}, .Parts = {{}}, .Animations = {slide}}}});
}

TEST(SkeletonPlayer, LoopsOrHoldsItsLastPoseAtItsOwnPace) {
    constexpr float Instant = std::numeric_limits<float>::infinity();
    // Looped, 4.5 s is 0.5 s into the third round, so x is 25; held, it stays at 100. At triple
    // pace 0.5 s counts as 1.5 s, so 75. An infinite pace must show the last pose even after 0
    // seconds, though infinity times zero is not a number.
    const struct {
        bool loop;
        float timeScale, seconds, x;
    } cases[] = {
        {true, 1, 0.5f, 25}, {true, 1, 4.5f, 25}, {false, 1, 4.5f, 100}, {false, 3, 0.5f, 75}, {true, Instant, 0, 100},
    };
    SkeletonPlayer player;
    player.SetSkeleton(Slider(), "plain");

    for (const auto& [loop, timeScale, seconds, x] : cases) {
        // One player serves all cases, so Play has to start from the beginning: carrying on from
        // the first case would put the second at 50.
        player.Play("slide", loop, timeScale);
        player.Advance(seconds);
        Mesh mesh;
        player.AddTo(mesh);
        EXPECT_FLOAT_EQ(mesh.Vertices.at(0).Position.x, x) << seconds << " s at " << timeScale;
    }
}

} // namespace
} // namespace vexa
