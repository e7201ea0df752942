/*
 * Draws small scenes and checks them by the color of single pixels, the number of draw calls and
 * the number of texture loads. Most tests build a SmallWorld, change one property at a time and
 * look again through `Seen`, which captures a new frame on each call. Pictures are loaded when
 * they are drawn, not when they are created, so the order of captures matters where loads are
 * counted. The particle tests rely on simulated time instead, which moves on in Run.
 */
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/GlDevice.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TrailRenderer.h"
#include "tests/support/SceneDriver.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

/// A black world of 10 by 10 units on 100 by 100 pixels.
class SmallWorld : public SceneDriver {
public:
    SmallWorld() : SceneDriver({.Width = 100, .Height = 100}) { Eye.SetBackground(Color::Black()); }

    SpriteRenderer& AddSquare(Vec2 position, Color color) {
        auto& square = Root().AddChild("Square").SetPosition(position).Add<SpriteRenderer>(&Square);
        square.SetColor(color);
        return square;
    }

    /// What the screen shows where an unturned camera would show `position`.
    Color Seen(Vec2 position) {
        // Ten pixels make a unit and rows run downwards, so (3, 4) is read at pixel (80, 10). x =
        // 5 or y = -5 would fall just outside the picture.
        return Capture().At(static_cast<int>(50 + position.x * 10), static_cast<int>(50 - position.y * 10)).ToColor();
    }

    Sprite Square{.Size = Vec2(200)};
    Camera& Eye = Root().AddChild("Camera").Add<Camera>(5);
};

TEST(Rendering, LayerBeatsOrderAndOrderBeatsAge) {
    SmallWorld world;
    SpriteRenderer& red = world.AddSquare({0, 0}, Red);
    SpriteRenderer& green = world.AddSquare({0, 0}, Green);
    // With equal layer and order, the square added later is on top.
    EXPECT_EQ(world.Seen({0, 0}), Green);

    green.SetSortingOrder(-1);
    EXPECT_EQ(world.Seen({0, 0}), Red);
    // Green still has order -1 here, so it can only be in front because of its layer.
    green.SetSortingLayer(1);
    EXPECT_EQ(world.Seen({0, 0}), Green);
    // The main camera does not draw this mask, so green vanishes from the picture though it still
    // exists.
    green.SetMask(2);
    EXPECT_EQ(world.Seen({0, 0}), Red);
    red.GetNode().Destroy();
    EXPECT_EQ(world.Seen({0, 0}), Color::Black());
}

TEST(Rendering, ATurnedCameraDrawsAndPointsAtTheSamePlaces) {
    SmallWorld world;
    world.AddSquare({3, 4}, Red);
    world.Eye.GetNode().SetPosition({0, 1}).SetRotation(180);

    // From the camera at (0, 1) the square is 3 right and 3 up; the half turn shows it 3 left and
    // 3 down.
    EXPECT_EQ(world.Seen({-3, -3}), Red);
    // That spot is a fifth of the way in from the left and the bottom, and 640 / 5 = 128. Screen
    // points count 640 across, whatever the number of pixels.
    EXPECT_LT(glm::distance(world.Eye.ScreenToWorld({128, 128}), Vec2(3, 4)), 1e-4f);
    EXPECT_LT(glm::distance(world.Eye.WorldToScreen({3, 4}), Vec2(128, 128)), 1e-2f);
}

TEST(Rendering, PicturesAndRenderTexturesAreTheRightWayUp) {
    SmallWorld world;
    Bitmap redOverBlue(1, 2);
    // The first row of a bitmap is its top one, so red has to appear above blue.
    redOverBlue.Pixels = {255, 0, 0, 255, 0, 0, 255, 255};
    int loads = 0;
    const Sprite flag{.Page = std::make_shared<Texture>(1, 2, [&] { return ++loads, redOverBlue; }),
                      .Size = Vec2(1000)};
    world.Root().AddChild("Flag").Add<SpriteRenderer>(&flag).SetMask(2);

    Camera& spy = world.Root().AddChild("Spy").Add<Camera>(5);
    spy.SetMask(2);
    // The spy has to draw first, because the main camera shows its target on the monitor within
    // the same frame.
    spy.SetOrder(world.Eye.Order() - 1);
    spy.SetTarget(std::make_shared<RenderTexture>(32, 32));
    const Sprite monitor{.Page = spy.Target(), .Size = Vec2(1000)};
    world.Root().AddChild("Monitor").Add<SpriteRenderer>(&monitor);

    world.Run(1);
    // A second has passed without a drawing, so the picture must not have been loaded yet.
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(world.Seen({0, 4}), Red);
    EXPECT_EQ(world.Seen({0, -4}), Blue);
    EXPECT_EQ(loads, 1);
}

TEST(Rendering, APictureLongUnseenMakesRoomForOthersAndComesBack) {
    SmallWorld world;
    Bitmap red(1, 1);
    red.Pixels = {255, 0, 0, 255};
    int loads = 0;
    const auto show = [&](int64_t claimedPixels) -> Node& {
        auto& picture = world.Root().AddChild("Picture").Add<MeshRenderer>("sprite");
        // The texture claims a width that its one-pixel bitmap does not have, which fills the
        // budget without using the memory.
        picture.SetTexture(std::make_shared<Texture>(claimedPixels, 1, [&] { return ++loads, red; }));
        picture.GetMesh().AddQuad(Rect::Around({0, 0}, {2, 2}), Rect::Unit());
        return picture.GetNode();
    };

    Node& first = show(1);
    world.Capture();
    first.SetActive(false);
    for (int frame = 0; frame < 3; ++frame) world.Capture();
    // The first picture has gone unseen for three frames, and together the two exceed the budget
    // by one pixel, so the first is the one to give way.
    show(GlDevice::PixelBudget).SetPosition({3, 3});
    world.Capture();

    first.SetActive(true);
    EXPECT_EQ(world.Seen({0, 0}), Red);
    EXPECT_EQ(world.Seen({3, 3}), Red);
    // One load for each picture, and one more for the first when it returned.
    EXPECT_EQ(loads, 3) << "What is on the screen stays, even beyond the budget";
}

TEST(Rendering, InstanceValuesDifferWithinOneDrawCall) {
    SmallWorld world;
    const Material& tinted = world.GetEngine().GetGraphics().SharedMaterial("tinted-sprite");
    for (const float x : {-3.f, 0.f, 3.f}) {
        SpriteRenderer& square = world.AddSquare({x, 0}, Red);
        square.SetMaterial(tinted);
        if (x < 0) square.SetValue("_AdditiveColor", Vec4(1));
        if (x > 0) square.SetValue("_MixColor", Green);
        // Added between the tinted squares, so drawing strictly by age would switch materials
        // again and again.
        world.AddSquare({x, 3}, Blue);
    }

    // One call for the three tinted squares and one for the three plain ones, despite their
    // different values.
    EXPECT_EQ(world.GetEngine().Draw(), 2);
    // Adding 1 to each channel of red gives white. The mix color multiplies, and red times green
    // is black.
    EXPECT_EQ(world.Seen({-3, 0}), Color::White());
    EXPECT_EQ(world.Seen({0, 0}), Red);
    EXPECT_EQ(world.Seen({3, 0}), Color::Black());
}

TEST(Rendering, ADrawCallIsSharedPastOtherMaterialsOnlyWhereNothingOverlaps) {
    SmallWorld world;
    world.AddSquare({-3, 0}, Red).SetSortingOrder(0);
    SpriteRenderer& between = world.AddSquare({0, 0}, Green);
    between.SetMaterial(world.GetEngine().GetGraphics().SharedMaterial("gradient"));
    between.SetSortingOrder(1);
    SpriteRenderer& last = world.AddSquare({3, 0}, Blue);
    last.SetSortingOrder(2);
    // Blue may join red's call ahead of green, because it does not touch green.
    EXPECT_EQ(world.CountDrawCalls(), 2);

    // Now blue overlaps green and has to be drawn after it, even at the price of another call.
    last.GetNode().SetPosition({1.5f, 0});
    EXPECT_EQ(world.Seen({0.8f, 0}), Blue);
}

TEST(Rendering, TwoEnginesDrawInTurnsAndOutliveEachOther) {
    auto first = std::make_unique<SmallWorld>();
    SmallWorld second;
    first->AddSquare({0, 0}, Red);
    second.AddSquare({0, 0}, Green);

    // Two rounds, so that each engine also draws after the other has changed the graphics state.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(second.Seen({0, 0}), Green);
        EXPECT_EQ(first->Seen({0, 0}), Red);
    }
    // Whatever the engines share must not go away with the first of them.
    first.reset();
    EXPECT_EQ(second.Seen({0, 0}), Green);
}

TEST(Rendering, AClosedLineJoinsItsEndsAndATrailFadesBehindItsNode) {
    SmallWorld world;
    auto& line = world.Root().AddChild("Line").SetScale(4).Add<LineRenderer>();
    line.Points() = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    line.SetWidth(0.6f);
    line.SetClosed(true);
    // The left side lies between the last point and the first, so it exists only because the line
    // is closed.
    EXPECT_EQ(world.Seen({-4, 0}), Color::White());
    // The scale of 4 moves the points but does not widen the line: at 0.6 its inner edge is at
    // -3.7. Scaled to 2.4 it would reach -2.8 and cover this spot.
    EXPECT_EQ(world.Seen({-3.4f, 0}), Color::Black());

    Node& comet = world.Root().AddChild("Comet");
    comet.Add<TrailRenderer>(TrailStyle{0.5f, 1, 1, Red, Red});
    for (const float x : {-2.f, 2.f}) {
        comet.SetX(x);
        world.Step();
    }
    EXPECT_EQ(world.Seen({0, 0}), Red);
    // Longer than the half second for which the trail lasts.
    world.Run(0.6);
    EXPECT_EQ(world.Seen({0, 0}), Color::Black());
}

TEST(Particles, StayInTheirSpace) {
    const struct {
        ParticleSpace space;
        // Speed 90 with drag 30 carries a particle 90 / 30 = 3 units up, and the node then moves
        // to x = 2. Local follows it to (2, 3), which the turned camera shows at (-2, -3); World
        // stays at x = 0; Upright follows too, but rises on the screen.
        Vec2 seenAt;
    } cases[] = {{ParticleSpace::Local, {-2, -3}}, {ParticleSpace::World, {0, -3}}, {ParticleSpace::Upright, {-2, 3}}};

    for (const auto& [space, seenAt] : cases) {
        SmallWorld world;
        world.Eye.GetNode().SetRotation(180);
        const EmitterStyle styles[] = {
            {.Picture = &world.Square, .Space = space, .Burst = 1, .Heading = {90}, .Speed = {90}, .Drag = 30}};
        Node& node = world.Root().AddChild("Particles");
        node.Add<ParticleSystem>(styles).Restart();

        world.Run(0.5);
        node.SetX(2);
        EXPECT_EQ(world.Seen(seenAt), Color::White()) << static_cast<int>(space);
    }
}

TEST(Particles, ReportOnceWhenTheLastHasDied) {
    SmallWorld world;
    const EmitterStyle styles[] = {{.Picture = &world.Square, .Delay = 1, .Burst = 3, .Lifetime = {0.5f}},
                                   {.Picture = &world.Square, .Rate = 60, .Loops = true, .Lifetime = {0.5f}}};
    auto& particles = world.Root().AddChild("Particles").Add<ParticleSystem>(styles);
    int stops = 0;
    const Subscription counting = particles.Stopped.Subscribe([&] { ++stops; });

    particles.Restart();
    world.Run(3);
    particles.StopEmitting();
    // The last looping particle was born just before second 3 and lives half a second, so at 3.4
    // some are left and nothing may be reported.
    world.Run(0.4);
    EXPECT_EQ(stops, 0);
    world.Run(1);
    // Two emitters have ended by now, at different times, yet the system reports a single stop.
    EXPECT_EQ(stops, 1);
}

} // namespace
} // namespace vexa
