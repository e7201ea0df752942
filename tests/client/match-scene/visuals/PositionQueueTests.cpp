/*
 * Feeds a path of points to PositionQueue and checks, frame by frame, where Advance puts the
 * position between them.
 */
#include "client/match-scene/visuals/PositionQueue.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(PositionQueue, KeepsTheNewestThreePointsAndPassesOneInAFrame) {
    PositionQueue path;
    for (int tick = 1; tick <= 5; ++tick) path.SetTargetPosition({tick, 0});

    // Points 3, 4 and 5 remain, 0.04 seconds apart: 0.02 is halfway from 0 to 3, and 0.03 more
    // leaves 0.01 for the next stretch, so 3 + 0.25.
    const struct {
        float seconds, x;
    } frames[] = {{0.02f, 1.5f}, {0.03f, 3.25f}, {1, 5}, {0.01f, 5}, {0.01f, 5}};
    for (const auto [seconds, x] : frames) {
        path.Advance(seconds);
        EXPECT_NEAR(path.Position().x, x, 1e-4);
    }
}

TEST(PositionQueue, SettlesToAnEvenSpeedWheneverTheTicksFallBetweenFrames) {
    for (const int frameRate : {30, 60, 90, 120}) {
        for (const double phase : {0.001, 0.013, 0.029}) {
            PositionQueue path;
            int ticks = 0;
            for (int frame = 1; frame <= 2 * frameRate; ++frame) {
                while ((ticks + 1) * 0.04 + phase <= 1.0 * frame / frameRate) path.SetTargetPosition({++ticks, 0});

                const float before = path.Position().x;
                path.Advance(1.f / frameRate);
                // The first second is left for settling; after it, 25 ticks a second make 25 / 30
                // = 0.83 a frame at 30 frames.
                if (frame < frameRate) continue;
                ASSERT_NEAR(path.Position().x - before, 25.f / frameRate, 0.01) << frameRate << " " << phase;
                ASSERT_GT(path.Position().x, ticks - 2);
            }
        }
    }
}

} // namespace
} // namespace vexa
