/*
 * Checks the geometry under the match: shape overlap, movement up to the walls, and casts and
 * predictions over target bodies. Shapes and moving bodies are tested alone, while target bodies
 * need entities placed in an arena. The side walls lie at x = -5 and 5 and the top at y = 10, and
 * a body stops with its edge there, so the expected positions depend on its size.
 */
#include "tests/simulation/Arena.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using enum GameSide;
using namespace PhysicsCalculations;
using testing::ElementsAre;

bool Anyone(const GameEntity&) {
    return true;
}

TEST(Physics, TouchingCountsForRectanglesButNotForCircles) {
    const Shape circle = Shape::Circle(F64(1));
    const Shape diagonalBar = Shape::RotRect(F64(10), F64(1), F64::Pi / 4);
    // The other circle has radius 1 at the origin. Sides are full lengths: a 4 by 2 rectangle at
    // (3, 0) begins at x = 1 and touches it, while at (3, 2) its corner (1, 1) is 1.41 away. The
    // slanted bar passes through the origin from (3, 3), but from (3, -3) its axis stays 4.2 away.
    const struct {
        F64Vec2 position;
        Shape shape;
        bool intersects;
    } cases[] = {
        {{2, 0}, circle, false},
        {{F64(2) - F64::_1Over1000, 0}, circle, true},
        {{3, 0}, Shape::Rect(F64(4), F64(2)), true},
        {{3, 2}, Shape::Rect(F64(4), F64(2)), false},
        {{3, 3}, diagonalBar, true},
        {{3, -3}, diagonalBar, false},
        {{0, 0}, Shape(), false},
    };
    for (const auto& [position, shape, intersects] : cases) {
        EXPECT_EQ(Intersects({}, circle, position, shape), intersects) << &position - &cases[0].position;
        EXPECT_EQ(Intersects(position, shape, {}, circle), intersects);
    }
}

TEST(TransformBody, StopsExactlyOnTheFirstWall) {
    // A size of 3/4 puts the stops at 4.25 and 9.25. The last step is shortened: 17.25 at 10 a
    // second is 43.1 ticks and takes 44. When both walls are met at once, the top is the one
    // reported. Starting against the wall still costs a tick.
    const struct {
        F64Vec2 start, velocity;
        int ticks;
        double x, y;
        bool isOnGround;
    } cases[] = {
        {{0, -8}, {0, 10}, 44, 0, 9.25, false},
        {{0, -8}, {3, 4}, 36, 4.25, -2.3333, true},
        {{0, 5}, {1, 1}, 107, 4.25, 9.25, false},
        {{F64::Ratio(-17, 4), 0}, {-1, 0}, 1, -4.25, 0, true},
    };
    for (const auto& [start, velocity, ticks, x, y, isOnGround] : cases) {
        TransformBody body;
        body.SetSize(F64::Ratio(3, 4));
        body.ForcePosition(start);
        body.SetTrajectory(velocity);
        F64Vec2 arrival;
        const Subscription watching =
            (isOnGround ? body.TouchedGround : body.TouchedTop).Subscribe([&](F64Vec2 v) { arrival = v; });

        int taken = 0;
        for (; body.IsMoving(); ++taken) body.UpdatePosition();
        EXPECT_EQ(taken, ticks);
        EXPECT_TRUE(IsNear(body.Position(), x, y));
        EXPECT_EQ(body.IsOnGround(), isOnGround);
        // The event carries the velocity from before the stop.
        EXPECT_EQ(arrival, velocity);
    }
    // Without a velocity the endpoint is the right wall at the same height.
    EXPECT_EQ(CalculateGroundEndpoint({0, -8}, {}), F64Vec2(5, -8));
}

TEST(Physics, PredictsWhenTwoCirclesTouch) {
    // Both circles have radius 1: from 6 apart, a gap of 4 closes at 2 a second in 2 seconds.
    // Circles that already overlap give 0.
    const struct {
        F64Vec2 position, velocity;
        std::optional<F64> seconds;
    } cases[] = {
        {{1, 0}, {}, F64(0)}, {{6, 0}, {-2, 0}, F64(2)}, {{6, 0}, {2, 0}, {}}, {{6, 0}, {0, 2}, {}}, {{6, 0}, {}, {}}};
    for (const auto& [position, velocity, seconds] : cases) {
        EXPECT_EQ(CircleIntersectionPrediction(position, velocity, F64(1), {}, {}, F64(1)), seconds);
    }
}

TEST(TargetBodies, TiesGoToTheOldestAndCastAllStartsWithTheNewest) {
    Arena arena;
    const GameEntity& crystal = arena.Place(CE::Heal, TOP, {0, 3});
    const Jumper& older = arena.PlaceDummy(TOP, {2, 0});
    const Jumper& newer = arena.PlaceDummy(TOP, {-2, 0});
    const CastHelperBody area(arena.Place(FE::FionaCake, BOTTOM, {}), Shape::Circle(F64(4)), Anyone,
                              EntityLayer::Solids);

    std::vector<const GameEntity*> found;
    for (const GameEntity& entity : area.CastAll()) found.push_back(&entity);
    // Age orders only the travelers here: the crystal was placed first, yet it comes last, and
    // CastFirst passes over it too.
    EXPECT_THAT(found, ElementsAre(&newer, &older, &crystal));
    EXPECT_EQ(area.CastClosest(), &older.TargetBody);
    EXPECT_EQ(area.CastFirst(), &older.TargetBody);
    EXPECT_EQ(arena.Simulation.TargetBodies().FindClosest({22, 0}, TOP, EntityLayer::Travelers), nullptr);
}

TEST(TargetBodies, CastAllGoesOnWhenAStepRemovesTwoBodies) {
    Arena arena;
    Jumper& first = arena.PlaceDummy(TOP, {});
    Jumper& second = arena.PlaceDummy(TOP, {});
    Jumper& third = arena.PlaceDummy(TOP, {});

    std::vector<const GameEntity*> found;
    for (GameEntity& entity :
         arena.Simulation.TargetBodies().SampleCircleCast({}, F64(1), Anyone, EntityLayer::Solids)) {
        found.push_back(&entity);
        // Removing the current body and one still to come must neither end the walk nor skip
        // second. The next step removes both again, so a repeated removal has to do nothing.
        first.TargetBody.RemoveFromSimulation();
        third.TargetBody.RemoveFromSimulation();
    }
    EXPECT_THAT(found, ElementsAre(&third, &second));
}

TEST(TargetBodies, PredictsTheWallOrAnEarlierContact) {
    Arena arena;
    EXPECT_FALSE(arena.PlaceDummy(BOTTOM, {2, 0}).TryPredict()->IsValid());
    EXPECT_FALSE(arena.Entity(0).TryPredict());

    const GameEntity& flier = arena.Place(TE::Yurra, BOTTOM, {-2, 0}, F64Vec2::Right);
    // The flier's edge is 6.25 from the wall, and it moves at 8.
    EXPECT_TRUE(flier.TryPredict()->IsSame({CollisionType::Ground, F64::Ratio100(625) / 8, {0, -1}}));

    arena.Place(TE::Yurra, TOP, {3, 0}, F64Vec2::Left);
    // The centres are 5 apart and meet at 1.75, which leaves 3.25 to close at 8 + 8.
    EXPECT_TRUE(flier.TryPredict()->IsSame({CollisionType::Target, F64::Ratio100(325) / 16, F64Vec2::Right}));

    // Aiming takes the oncoming traveler as standing still.
    const auto isTop = [](const GameEntity& entity) { return IsTop(entity.Side()); };
    const CollisionPrediction aimed =
        arena.Simulation.TargetBodies().SamplePredict({-2, 0}, {8, 0}, F64::Half, F64(1), isTop, EntityLayer::Solids);
    EXPECT_TRUE(aimed.IsSame({CollisionType::Target, F64::Ratio100(325) / 8, F64Vec2::Right}));
}

} // namespace

} // namespace vexa
