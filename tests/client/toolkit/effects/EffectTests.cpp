/*
 * Drives a toolkit loaded with its assets and checks visual effects from spawn to pool. A shared
 * fixture holds the log, the driver and the spawner, and the tests advance time by frames or
 * seconds before reading positions, renderer values and liveness. Many of them stop an effect,
 * spawn the same type again and expect the very same object, so they rely on the pool's order to
 * catch state or timers left over from the earlier use. Others check the geometry of skeletons,
 * guides, arrows and gauges against numbers worked out by hand.
 */
#include "client/toolkit/effects/AnimationSequenceManager.h"
#include "client/toolkit/effects/EffectFile.h"
#include "client/toolkit/effects/ParticleEffectItem.h"
#include "client/toolkit/effects/PatternedLineEffect.h"
#include "client/toolkit/effects/SpineEffect.h"
#include "client/toolkit/effects/StatusGaugeRenderer.h"
#include "client/toolkit/effects/TargetDetectionManager.h"
#include "client/toolkit/effects/TextEffect.h"
#include "platform/engine/skeleton/SkeletonRenderer.h"
#include "tests/client/toolkit/support/ToolkitDriver.h"
#include "tests/core/CapturedLog.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = VisualItemType;

// Compares within a thousandth of a unit, because positions that went through transforms and
// animations seldom match exactly. It writes the actual point to the listener, so a failure shows
// both.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 1e-3f;
}

class EffectTest : public testing::Test {
protected:
    SpriteEffect& SpawnSprite(Node* parent = nullptr) {
        auto& sprite = _spawner.Spawn<SpriteEffect>(Type::SpriteEffect, {}, 0, parent);
        sprite.SetSprite("BuildingCreatorSprite");
        return sprite;
    }

    SpineEffect& SpawnTraveler(Vec2 position = {}) {
        auto& traveler = _spawner.Spawn<SpineEffect>(Type::SpineEffect, position);
        traveler.SetSkin("Mini_Travelers", "yurra");
        traveler.SetScale(1.5f);
        return traveler;
    }

    // Declared before the driver, so it also collects what is logged while the assets load. The
    // tests that expect an exact list of errors or warnings therefore fail on a loading message
    // too.
    CapturedLog _log;
    ToolkitDriver _driver;
    // Refers into the driver, so it has to stay declared after it.
    VisualItemSpawner& _spawner = _driver.Kit.VisualItemSpawner;
};

TEST_F(EffectTest, EveryTypeThatTheGameUsesHasATemplateAndTheOthersAreLoggedAndSkipped) {
    // Walks the enum by number, which is why the expected errors stand in the order of the enum's
    // values.
    for (int value = 0; value < VisualItemTypeCount; ++value) _spawner.SpawnItem(static_cast<Type>(value));
    EXPECT_THAT(_log.Errors,
                ElementsAre("Failed to find VisualItemType: HitEffect", "Failed to find VisualItemType: CrystalTrail",
                            "Failed to find VisualItemType: CrystalGroundWave",
                            "Failed to find VisualItemType: GroundCrack"));

    // A type without a template still yields an item of the requested class, so callers can use
    // the reference as usual. Stopping its emission ends it within one step.
    auto& standIn = _spawner.Spawn<ParticleEffectItem>(Type::GroundCrack);
    const EffectRef<> use = standIn;
    standIn.StopEmission();
    _driver.Step();
    EXPECT_FALSE(use);
}

TEST_F(EffectTest, AFileWithAMistakeIsRefused) {
    const EffectTemplate blank{_driver.Kit.InGameSprites, _driver.Kit.SkeletonLoader};
    // Each text holds one mistake: an object left open, an unknown layer, a misspelt key, digits
    // that are not hexadecimal, an unknown sprite, and a scale without values.
    for (const char* text :
         {"{", R"({"layer": "Sky"})", R"({"colour0": "#ffffff"})", R"({"color0": "#ffffzz"})",
          R"({"emitters": [{"sprite": "fx_nothing"}]})", R"({"emitters": [{"sprite": "fx_dot", "scale": []}]})"}) {
        EXPECT_ANY_THROW(ReadEffectFile(text, blank, _driver.GetEngine().Assets())) << text;
    }
}

TEST_F(EffectTest, ThePoolHandsOutTheLastReturnedFirstAndNothingTwice) {
    SpriteEffect& first = SpawnSprite();
    SpriteEffect& second = SpawnSprite();
    first.ForceStop();
    second.ForceStop();
    // The second return must only warn. If it put the item in the pool again, the next two spawns
    // would both hand out this sprite and two users would share it.
    second.ForceStop();
    EXPECT_THAT(_log.Warnings, ElementsAre("Item with name: SpriteEffect is already in the pool. Returning"));

    // The pool works as a stack: first went back before second, so second comes out first. The
    // third spawn finds neither there and gets another object.
    EXPECT_EQ(&SpawnSprite(), &second);
    EXPECT_EQ(&SpawnSprite(), &first);
    EXPECT_THAT(&SpawnSprite(), testing::Not(testing::AnyOf(&first, &second)));
}

TEST_F(EffectTest, ADelayedStopFinishesInPlaceAndNeverEndsTheNextUse) {
    Node& carrier = _driver.Root().AddChild("Carrier").SetPosition({2, 3});
    SpriteEffect& sprite = SpawnSprite(&carrier);
    sprite.DelayStop(1);
    // Moving and deactivating the carrier after the delayed stop began must not affect the sprite:
    // it stays at (2, 3) and its timer still runs out, alive at 0.9 s and gone at 1.1 s.
    carrier.SetX(9).SetActive(false);
    _driver.Run(0.9);
    EXPECT_TRUE(sprite.IsLive());
    EXPECT_THAT(sprite.GetNode().WorldPosition(), IsAt(2, 3));
    _driver.Run(0.2);
    EXPECT_FALSE(sprite.IsLive());

    // The sprite just went back to the pool, so this spawn yields the same object again and the
    // calls on it below act on this use.
    EffectRef<> earlierUse = SpawnSprite();
    sprite.DelayStop(1);
    sprite.ForceStop();
    ASSERT_EQ(&SpawnSprite(), &sprite);
    // The reference belongs to the use that has ended, so stopping through it must leave the
    // object's new use alone. The two seconds that follow also outlast the one-second delay
    // started before the forced stop.
    earlierUse.ForceStop();
    _driver.Run(2);
    EXPECT_TRUE(sprite.IsLive());
}

TEST_F(EffectTest, EffectsBelowAnEffectGoBackToTheirOwnPools) {
    SpineEffect& traveler = SpawnTraveler();
    // Hangs the icon below the skeleton's node. Stopping the traveler has to send the icon to the
    // sprite pool first, or the next traveler would appear with an icon already attached.
    SpriteEffect& icon = SpawnSprite(&traveler.SkeletonTransform());
    traveler.ForceStop();

    EXPECT_THAT(SpawnTraveler().SkeletonTransform().Children(), IsEmpty());
    EXPECT_EQ(&SpawnSprite(), &icon);
}

TEST_F(EffectTest, ASpriteStoppedMidAnimationGoesBackOnceAndClean) {
    const std::function<void(SpriteEffect&)> animations[] = {
        [](auto& sprite) { sprite.PlayPunctuationAnimation(true); },
        [](auto& sprite) { sprite.PlayRotateThenFadeOut(6); },
        [](auto& sprite) { sprite.PlayGroundPlacementAnimation(); },
        [](auto& sprite) { sprite.PlayNexusChargeAnimation(1); },
        [](auto& sprite) { sprite.PlayWhiteShakeAnimation({1, 0}, 0.375f, 0.2f); }};

    for (const auto& play : animations) {
        SpriteEffect& sprite = SpawnSprite();
        // Changes the colour and the layer on top of what the animation does, so that the checks
        // below cover values set by the caller as well.
        sprite.SetMixColor({1, 0, 0, 1});
        sprite.SetSortingLayer(SortingLayerIds::UILayer);
        play(sprite);
        _driver.Run(0.1);
        sprite.ForceStop();

        ASSERT_EQ(&SpawnSprite(), &sprite);
        // Leaves time for anything still scheduled by the interrupted animation to act on the new
        // use, by stopping it or by writing its scale or colours.
        _driver.Run(2.2);
        EXPECT_TRUE(sprite.IsLive());
        EXPECT_THAT(sprite.GetNode().Scale(), IsAt(1, 1));
        EXPECT_EQ(sprite.GetRenderer().GetValue("_MixColor"), Vec4(1));
        EXPECT_EQ(sprite.GetRenderer().GetValue("_AdditiveColor"), Vec4(0));
        EXPECT_EQ(sprite.GetRenderer().SortingLayer(), SortingLayerIds::Entities);
    }
    // A leftover callback that returned a sprite a second time would show up here as a pool
    // warning.
    EXPECT_THAT(_log.Warnings, IsEmpty());
}

TEST_F(EffectTest, APlacedSpriteSquashesOnItsBaseAndIdlesUntilTheNextAnimation) {
    SpriteEffect& sprite = SpawnSprite();
    sprite.SetGroundRotation(0);
    sprite.PlayGroundPlacementAnimation();
    EXPECT_THAT(sprite.GetNode().Position(), IsAt(0, 0.1f));

    _driver.Run(0.375 + 2.23);
    EXPECT_LT(sprite.GetNode().Position().y, -0.09f);

    // The charge takes 0.1 s and each run 0.2 s, so the first check already sees the final scale.
    // If the idle movement went on beside it, the scale would drift from 1.2 during the six
    // seconds sampled.
    sprite.PlayNexusChargeAnimation(0.1f);
    for (int i = 0; i < 30; ++i) {
        _driver.Run(0.2);
        ASSERT_THAT(sprite.GetNode().Scale(), IsAt(1.2f, 1.2f));
    }
}

TEST_F(EffectTest, ASkeletonStandsOnTheNearerWallAndTurnsTheShorterWay) {
    // At x = 0 the left wall is nearer and the skeleton is shifted to -0.75; at x = 4 it is the
    // right wall and 0.75. Facing the other way swaps 90 and 270 degrees but not the side.
    const struct {
        float x;
        bool facesRight;
        float rotation, feetX;
    } stances[] = {{0, false, 90, -0.75f}, {0, true, 270, -0.75f}, {4, false, 270, 0.75f}, {4, true, 90, 0.75f}};
    for (const auto& [x, facesRight, rotation, feetX] : stances) {
        SpineEffect& traveler = SpawnTraveler({x, 0});
        traveler.FlipScale(facesRight);
        traveler.ResetGroundRotation();
        EXPECT_EQ(traveler.Rotation(), rotation);
        EXPECT_THAT(traveler.SkeletonTransform().Position(), IsAt(feetX, 0));
    }

    SpineEffect& traveler = SpawnTraveler();
    // The end may leave the range of 0 to 360: from 350 to 10 the short way is +20, which ends at
    // 370, and from 10 to 350 it is -20, which ends at -10.
    for (const auto [from, to, end] : {std::array{350.f, 10.f, 370.f}, {10.f, 350.f, -10.f}}) {
        traveler.SetRotation(from);
        traveler.RotationAnimation(to, 1).Complete();
        EXPECT_FLOAT_EQ(traveler.Rotation(), end);
    }

    traveler.SetAnimation(AnimaType::Jump, false, true, 0.5f);
    EXPECT_FLOAT_EQ(traveler.GetRenderer().Player().TimeScale(), 0.534f);
}

TEST_F(EffectTest, AFlashOrFlinchDoesNotReachTheSkeletonsNextUse) {
    // Outlives the traveler's first use, so the shake and the flash are still in its hands when
    // the skeleton is stopped and spawned again.
    AnimationSequenceManager flinches;
    SpineEffect& traveler = SpawnTraveler();
    traveler.Activate();
    flinches.ShakeTransform(traveler.SkeletonTransform(), {1, 0}, 0.375f, 1);
    flinches.HitWhiteEffectAnimation(traveler.SkeletonTransform(), 1, traveler);
    // Two frames put both animations under way without finishing them.
    _driver.Step(2);
    traveler.ForceStop();

    ASSERT_EQ(&SpawnTraveler(), &traveler);
    for (int frame = 0; frame < 10; ++frame) {
        _driver.Step();
        ASSERT_EQ(traveler.GetRenderer().GetValue("_AdditiveColor").x, 0);
        ASSERT_THAT(traveler.SkeletonTransform().Position(), IsAt(0, 0.75f));
    }
}

TEST_F(EffectTest, ANumberGrowsWithItsAmountAndEndsAfterASecond) {
    for (const auto& [amount, size] : {std::pair(30, 5.f), {515, 10.f}, {5000, 15.f}}) {
        // Held as a reference to one use, since the text ends by itself and the test has to see
        // that: it lives at 0.9 s and is gone at 1.05 s.
        const EffectRef text = _spawner.Spawn<TextEffect>(Type::TextEffect, {1, 1});
        text->PlayEffect(amount, Color::White(), {0, -3});
        _driver.Run(0.9);
        ASSERT_TRUE(text);
        EXPECT_FLOAT_EQ(text->FontSize(), size);
        EXPECT_THAT(text->GetNode().Position(), IsAt(1, 0));
        _driver.Run(0.15);
        EXPECT_FALSE(text);
    }
}

TEST_F(EffectTest, StoppingTheEmissionEndsOnlyEffectsThatEndThemselves) {
    const EffectRef trail = _spawner.Spawn<ParticleEffectItem>(Type::MeteorTrail);
    const EffectRef aura = _spawner.Spawn<ParticleEffectItem>(Type::CrystalPowerUp);
    // Neither effect ends while it emits. After the stop only the trail goes back, and the aura
    // lives on until someone stops it.
    _driver.Run(3);
    ASSERT_TRUE(trail && aura);

    trail->StopEmission();
    aura->StopEmission();
    _driver.Run(3);
    EXPECT_FALSE(trail);
    EXPECT_TRUE(aura);
}

TEST_F(EffectTest, AGuidesPatternWrapsAndItsSectorSpansTheAngle) {
    auto& line = _spawner.Spawn<PatternedLineEffect>(Type::DashedLineEffect);
    line.InitializeSectorDisplay();
    // The second vector acts as a direction, and its length does not matter. Around the centre (1,
    // 0), looking up, 90 degrees reach 45 to each side, and a radius of the root of two puts the
    // edges at (2, 1) and (0, 1).
    line.SetSectorPositions({1, 0}, {0, 3}, std::sqrt(2.f), ToRadians(90));
    line.SetOffset({1, 0});
    _driver.Step(30);

    EXPECT_NEAR(line.GetRenderer().GetValue("_ScaleOffset").z, 99, 0.01f);
    const std::vector<Vec2>& points = line.GetRenderer().Points();
    ASSERT_EQ(points.size(), 13u);
    EXPECT_THAT(points[1], IsAt(2, 1));
    EXPECT_THAT(points[12], IsAt(0, 1));
}

TEST_F(EffectTest, TheTargetArrowFollowsItsTargetAndGoesWithIt) {
    Node& owner = _driver.Root().AddChild("Owner").SetPosition({1, 1});
    Node& target = _driver.Root().AddChild("Target").SetPosition({5, 1});
    TargetDetectionManager arrows(_spawner, owner, 1);

    arrows.TargetDetected(&target);
    // Moves the target after its detection, so the arrow is right only if the update reads the
    // position anew. The target is then straight above the owner, which puts the arrow one unit up
    // at (1, 2), turned by 90 degrees.
    target.SetPosition({1, 7});
    arrows.UpdatePositions();
    ASSERT_EQ(owner.Children().size(), 1u);
    EXPECT_THAT(owner.Children()[0]->WorldPosition(), IsAt(1, 2));
    EXPECT_FLOAT_EQ(owner.Children()[0]->Rotation(), 90);

    arrows.TargetDetected(nullptr);
    EXPECT_THAT(owner.Children(), IsEmpty());
}

TEST_F(EffectTest, AGaugesCapsAndDividersFollowItsSize) {
    auto& gauge = _spawner.Spawn<StatusGaugeRenderer>(Type::StatusGauge);
    gauge.SetMaxFill(1000);
    // A cap is as wide as half the height, here 0.1, so the left one ends at -1 + 0.1 = -0.9. That
    // is a twentieth of the width of 2, hence 50 of the 1000 fill units, and 950 on the other
    // side.
    gauge.SetSize({2, 0.2f});
    const std::vector<Vertex>& vertices = gauge.GetRenderer().GetMesh().Vertices;
    EXPECT_THAT(vertices[2].Position, IsAt(-0.9f, -0.1f));
    EXPECT_FLOAT_EQ(vertices[2].Uv0.x, 50);
    EXPECT_FLOAT_EQ(vertices[4].Uv0.x, 950);

    gauge.SetSize({2.75f, 0.3f});
    EXPECT_FLOAT_EQ(gauge.GetRenderer().GetValue("_BarWidth").x, 35);
    EXPECT_FLOAT_EQ(gauge.GetRenderer().GetValue("_OutlineWidth").x, 0.1f);
}

} // namespace
} // namespace vexa
