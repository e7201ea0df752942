/*
 * Draws the visual effects against a night sky, as strips of moments, as one crowded scene and as
 * small probes of single pixels. Stage adds a camera, bloom and short ways of spawning things to
 * the toolkit driver, and the tests step it frame by frame and capture pictures. One test checks
 * that passing effects appear and end by themselves; others check the draw calls of lasting ones,
 * the tiling of the wind and where bloom spreads.
 */
#include "client/toolkit/bloom/MainCameraBloomAddon.h"
#include "client/toolkit/effects/LineEffect.h"
#include "client/toolkit/effects/ParticleEffectItem.h"
#include "client/toolkit/effects/PatternedLineEffect.h"
#include "client/toolkit/effects/SpineEffect.h"
#include "client/toolkit/effects/SpriteCutoffEffect.h"
#include "client/toolkit/effects/SpriteEffect.h"
#include "client/toolkit/effects/StatusGaugeRenderer.h"
#include "client/toolkit/effects/TextEffect.h"
#include "client/toolkit/effects/TextureScroller.h"
#include "client/toolkit/effects/TrailEffect.h"
#include "tests/client/toolkit/support/ToolkitDriver.h"
#include "tests/core/CapturedLog.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using Type = VisualItemType;

// Also the reference for the wind and bloom tests, which call a pixel lit when it is clearly
// brighter than this.
constexpr Color Night = Color::Hex(0x1f1b4d);

/// A night sky with a camera, as in a match.
class Stage : public ToolkitDriver {
public:
    explicit Stage(EngineSettings settings = {}, float cameraSize = 12.2f, BloomMode bloom = BloomMode::Fast)
        : ToolkitDriver(std::move(settings)),
          Eye(Root().AddChild("Camera").Add<Camera>(cameraSize)),
          Bloom(Eye.GetNode().Add<MainCameraBloomAddon>(bloom)) {
        Eye.SetBackground(Night);
    }

    SpineEffect& AddTraveler(std::string_view skin, Vec2 position, AnimaType animation = AnimaType::Idle) {
        auto& traveler = Spawner.Spawn<SpineEffect>(Type::SpineEffect, position);
        traveler.SetSkin("Mini_Travelers", skin);
        traveler.SetScale(1.5f);
        traveler.SetRotation(180);
        traveler.SetAnimation(animation, false, true);
        return traveler;
    }

    SpriteEffect& AddSprite(std::string_view name, Vec2 position) {
        auto& sprite = Spawner.Spawn<SpriteEffect>(Type::SpriteEffect, position);
        sprite.SetSprite(name);
        return sprite;
    }

    // The fill is a fraction and is multiplied by CurrentMaxFill, so SetMaxFill has to run first.
    // The secondary bar reaches 0.15 further: a fill of 0.7 gives 0.85, and 0.85 just fills the
    // gauge.
    void AddGauge(Vec2 position, Vec2 size, int max, float fill, StatusGaugeColor color) {
        auto& gauge = Spawner.Spawn<StatusGaugeRenderer>(Type::StatusGauge, position);
        gauge.SetSize(size);
        gauge.SetMaxFill(max);
        gauge.SetColorIndex(color);
        gauge.SetPrimaryFill(fill * gauge.CurrentMaxFill());
        gauge.SetSecondaryFill((fill + 0.15f) * gauge.CurrentMaxFill());
    }

    VisualItemSpawner& Spawner = Kit.VisualItemSpawner;
    // Declared before Bloom, which is added to this camera's node while the members are
    // initialised.
    Camera& Eye;
    MainCameraBloomAddon& Bloom;
};

void Paste(Bitmap& sheet, const Bitmap& cell, int column, int row) {
    for (int y = 0; y < cell.Height; ++y) {
        std::copy(cell.Row(y), cell.Row(y + 1), sheet.Row(row * cell.Height + y) + column * cell.Width * cell.Channels);
    }
}

// Each effect is a strip of moments beside a traveler, for scale.
TEST(EffectGallery, EverySelfEndingEffectShowsAndThenGoesBack) {
    // The reach is the camera's size while the effect is shown, so wide effects get a larger one.
    // The x moves the place where the effect starts, which the last two rows shift to the left.
    const struct {
        Type type;
        float reach = 2.5f;
        float x = 0;
    } effects[] = {{Type::Landing},
                   {Type::ItemHitGround},
                   {Type::SoftCollision},
                   {Type::PostCollision},
                   {Type::GenericDamage},
                   {Type::TravelerDeath},
                   {Type::DefaultHeal},
                   {Type::PowerUp},
                   {Type::SpeedUp},
                   {Type::CrystalBoostExplosion},
                   {Type::CrystalFailure},
                   {Type::ItemPlaceSwirl},
                   {Type::Explosion, 3.5f},
                   {Type::FireMagicCircle},
                   {Type::NexusGameStart, 3.5f},
                   {Type::SoundWaveExplosion, 6.5f},
                   {Type::OspoBoostEffect, 3.5f},
                   {Type::OspoSlowEffect, 3.5f},
                   {Type::ArosLandWindBurst},
                   {Type::GroundShockwave, 5.5f},
                   {Type::Dissonance, 5.5f, -4},
                   {Type::ArkField, 6.5f, -5}};
    constexpr int Cell = 200;
    // These are the steps between pictures, so the moments fall after 4, 10, 19 and 31 steps.
    constexpr int FramesBetween[] = {4, 6, 9, 12};
    constexpr int Moments = std::size(FramesBetween);

    Stage stage({.Width = Cell, .Height = Cell});
    SpineEffect& traveler = stage.AddTraveler("yurra", {});
    // Two effects share a line, four cells each: 22 effects make a sheet of 1600 by 2200 pixels.
    // The table must keep an even length, or the last effect would not fit.
    Bitmap sheet(Cell * Moments * 2, Cell * std::size(effects) / 2);

    for (int index = 0; const auto& [type, reach, x] : effects) {
        stage.Eye.SetSize(reach);
        // Keeps the traveler 0.6 from the left edge and 0.8 above the bottom at any zoom: with a
        // reach of 2.5 he stands at -1.9, -1.7.
        traveler.GetNode().SetPosition({0.6f - reach, 0.8f - reach});
        // Taken after the camera and the traveler are in place but before the spawn, so that the
        // effect is what changes the upper part of the view.
        const Bitmap before = stage.Capture();
        const EffectRef<> effect = stage.Spawner.SpawnItem(type, {x, 0});

        for (int moment = 0; moment < Moments; ++moment) {
            stage.Step(FramesBetween[moment]);
            Paste(sheet, stage.Capture(), index % 2 * Moments + moment, index / 2);
            if (moment > 0) continue;

            const Bitmap shown = stage.Capture();
            // Compares only the top 120 of 200 lines, since the traveler near the bottom may move
            // by himself and would make any two pictures differ.
            EXPECT_FALSE(std::equal(shown.Row(0), shown.Row(Cell * 6 / 10), before.Row(0))) << NameOf(type);
        }
        // The reference turns false once the effect has gone back. Waiting for it also keeps this
        // effect out of the next one's first picture.
        EXPECT_TRUE(stage.RunUntil([&] { return !effect; }, 1)) << NameOf(type);
        ++index;
    }
    stage.SavePicture("effects-particles", sheet);
}

void AddGuides(Stage& stage) {
    const Vec2 nexus(0, -8);
    const Vec2 end(-4.2f, -3);
    auto& center = stage.Spawner.Spawn<PatternedLineEffect>(Type::ArrowLineEffect);
    center.InitializeCircleBodySwipeDisplayCenter(1.5f);
    center.SetStartEndPositions(nexus, end);
    for (const float side : {-1.f, 1.f}) {
        // A vector of length 1 at right angles to the line, so the dashed edges run parallel to
        // it, one unit to either side.
        const Vec2 shift = Normalized(Perpendicular(end - nexus)) * side;
        auto& edge = stage.Spawner.Spawn<PatternedLineEffect>(Type::DashedLineEffect);
        edge.InitializeCircleBodySwipeDisplaySide();
        edge.SetStartEndPositions(nexus + shift, end + shift);
    }
    stage.AddTraveler("iven", end).SetAlpha(0.4f);

    auto& sector = stage.Spawner.Spawn<PatternedLineEffect>(Type::DashedLineEffect);
    sector.InitializeSectorDisplay();
    sector.SetSectorPositions(nexus, {1, 1}, 5, 1.57f);
    sector.SetRed();

    auto& circle = stage.Spawner.Spawn<LineEffect>(Type::LineEffect);
    circle.InitializeCircle();
    circle.SetCirclePosition({3, -10}, 0.4f);
    auto& line = stage.Spawner.Spawn<LineEffect>(Type::LineEffect);
    line.InitializeTouchSwipeLine();
    // Ends at the centre of the circle above.
    line.SetStartEndPositions({1, -11}, {3, -10});
}

void AddStrips(Stage& stage) {
    auto& beam = stage.Spawner.Spawn<TextureScroller>(Type::BeamTextureScroll, {6, 9});
    beam.GetNode().SetScale({19, 2});
    beam.SetScrollSpeed({50, 0});
    beam.SetTextureScale({1, 10});
    stage.Spawner.SpawnItem(Type::BeamSource, {-3.75f, 9});

    auto& wind = stage.Spawner.Spawn<TextureScroller>(Type::ArosWindTextureScroll, {0, 6.5f});
    wind.GetNode().SetScale({9, 1});
    wind.SetScrollSpeed({30, 0});
    // Dividing by the strip's length keeps the pattern the same size on any strip: about 0.646 for
    // a length of 9, and 0.529 for 11 in the test of the wider wind.
    wind.SetTextureScale({5.818f / 9, 1});
}

void AddStandingThings(Stage& stage) {
    stage.AddSprite("Nexus_Blue", {0, -8});
    stage.AddGauge({0, -9.125f}, {2.75f, 0.3f}, 3000, 0.7f, StatusGaugeColor::BlueHealth);
    stage.AddSprite("Mini_Nexus_Red", {3.5f, 11});
    stage.AddSprite("target", {3.5f, 11}).SetMixColor({1, 0, 0, 1});
    stage.AddGauge({-3, -10}, {1.8f, 0.3f}, 500, 0.5f, StatusGaugeColor::RedHealth);
    // Sits flush under the gauge above: half of 0.3 plus half of 0.15 is 0.225, the distance
    // between their centres.
    stage.AddGauge({-3, -10.225f}, {1.8f, 0.15f}, 1, 0.3f, StatusGaugeColor::RedHealth);
    stage.AddGauge({-3, -11}, {0.7f, 0.3f}, 120, 0.85f, StatusGaugeColor::BlueHealth);

    stage.AddSprite("Crystal_Green", {3.5f, -1.5f});
    stage.Spawner.SpawnItem(Type::CrystalPowerUp, {3.5f, -1.5f});
    stage.Spawner.Spawn<LineEffect>(Type::LineEffect, {3.5f, -1.5f})
        .PolygonAnimation(8, {0.49f, 0.91f, 0.73f}, 2, 0.5f, 2, 9);

    for (int step = 0; const float cutoff : {0.f, 0.3f, 0.55f, 0.8f}) {
        auto& symbol = stage.Spawner.Spawn<SpriteCutoffEffect>(Type::SpriteCutoffEffect, {-4.5f + 1.7f * step, 11.2f});
        // The step is raised here, after the position has used it. The symbols stand at x -4.5,
        // -2.8, -1.1 and 0.6, and the fourth shows symbol 0 again.
        symbol.SetSprite("ospo_symbol_" + std::to_string(step++ % 3));
        symbol.SetScale(2);
        symbol.SetColor({1, 0.75f, 0, 1});
        symbol.SetCutoff(cutoff);
    }
    stage.Spawner.Spawn<TextEffect>(Type::TextEffect, {-1, -2}).PlayEffect(110, Color::White(), {0, 1});
}

TEST(EffectGallery, LastingEffectsShowTogether) {
    const CapturedLog log;
    Stage stage;
    AddGuides(stage);
    AddStrips(stage);
    AddStandingThings(stage);

    // The jumper, the meteor and the ball become children of this node, so moving it carries them
    // all along, while the trails are given a transform to follow.
    Node& flight = stage.Root().AddChild("Flight").SetX(-4);
    SpineEffect& jumper = stage.AddTraveler("yurra", {0, 0}, AnimaType::Jump);
    jumper.GetNode().SetParent(flight);
    stage.Spawner.Spawn<TrailEffect>(Type::JumpTrail, {0, 0.4f}, 0, &jumper.SkeletonTransform());
    stage.AddSprite("Meteor", {0, 4.5f}).GetNode().SetParent(flight);
    stage.Spawner.SpawnItem(Type::MeteorTrail, {0, 4.5f}, 0, &flight);
    stage.AddSprite("Jade_Ball", {0, 2.3f}).GetNode().SetParent(flight);
    stage.Spawner.SpawnItem(Type::BasicTrail, {0, 2.3f}, 0, &flight);

    // Moves the flight 45 * 0.15 = 6.75 units, from x -4 to 2.75, a little before each step, so
    // the trails have a path to draw. The boom starts at frame 33 and is 12 steps old in the
    // picture.
    for (int frame = 0; frame < 45; ++frame) {
        if (frame == 33) stage.Spawner.SpawnItem(Type::TrailBoom, {0, 2.3f}, 90, &flight);
        flight.SetX(flight.Position().x + 0.15f);
        stage.Step();
    }

    stage.SavePicture("effects-lasting");
    EXPECT_LE(stage.CountDrawCalls(), 35);
    EXPECT_TRUE(log.Errors.empty());
}

TEST(EffectGallery, AWiderWindRepeatsItsPatternInsteadOfStretchingIt) {
    Stage stage({.Width = 200, .Height = 200}, 1);
    auto& wind = stage.Spawner.Spawn<TextureScroller>(Type::ArosWindTextureScroll);
    wind.GetNode().SetScale({11, 2});
    wind.SetTextureScale({5.818f / 11, 0.5f});

    const Bitmap picture = stage.Capture();
    int brightest = 0;
    for (int y = 0; y < 100; ++y) {
        // The camera shows 2 units of height, all covered by the wind, and a vertical scale of 0.5
        // must fit the pattern in twice. Each pixel of the middle column therefore matches the one
        // 100 lines below.
        ASSERT_NEAR(picture.At(100, y).G, picture.At(100, y + 100).G, 4) << y;
        brightest = std::max<int>(brightest, picture.At(100, y).G);
    }
    // A plain night sky would repeat perfectly too, so something must be brighter than the
    // background's green of 27, by more than 20.
    EXPECT_GT(brightest, Color32(Night).G + 20);
}

TEST(Bloom, LightsOnlyAroundWhatGlowsAndSurvivesBeingSwitchedOff) {
    for (const BloomMode mode : {BloomMode::Off, BloomMode::Fast, BloomMode::Quality}) {
        Stage stage({.Width = 200, .Height = 200}, 5, mode);
        const Sprite square{.Size = Vec2(200)};
        stage.Root().AddChild("Plain").SetY(-3).Add<SpriteRenderer>(&square);
        // Keeps the default mask, so the square is still drawn in the normal way, and adds the
        // glow on top.
        stage.Root().AddChild("Glowing").SetY(3).Add<SpriteRenderer>(&square).SetMask(Renderer::DefaultMask |
                                                                                      MainCameraBloomAddon::GlowMask);
        const auto isLitBeside = [&](int row) { return stage.Capture().At(124, row).R > Color32(Night).R + 10; };

        EXPECT_EQ(isLitBeside(40), mode != BloomMode::Off);
        EXPECT_FALSE(isLitBeside(160));
        stage.Bloom.SetEnabled(false);
        EXPECT_FALSE(isLitBeside(40));
        // Enabling must bring back the mode chosen at the start, so with Off the place beside the
        // square stays dark.
        stage.Bloom.SetEnabled(true);
        EXPECT_EQ(isLitBeside(40), mode != BloomMode::Off);
    }
}

} // namespace
} // namespace vexa
