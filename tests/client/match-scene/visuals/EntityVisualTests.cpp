/*
 * Checks that what is drawn and heard follows the simulation: rings, gauges, numbers, status
 * icons, figures, puffs and sounds. The tests put entities on the field of a StagedFight, change
 * their state directly and then search the node tree below the entity's visual or the root. Many
 * checks run no frame after a change, so the visuals must react within the call itself. Others run
 * a measured time first, for animations and icons to settle. A CapturedLog is made where the
 * visuals must also get by without warnings.
 */
#include "client/toolkit/effects/SpineEffect.h"
#include "client/toolkit/effects/SpriteCutoffEffect.h"
#include "client/toolkit/effects/SpriteEffect.h"
#include "client/toolkit/effects/StatusGaugeRenderer.h"
#include "client/toolkit/effects/TextEffect.h"
#include "client/toolkit/helpers/F64Extensions.h"
#include "platform/engine/skeleton/SkeletonRenderer.h"
#include "simulation/entities/travelers/JadeTraveler.h"
#include "simulation/entities/travelers/OspoTraveler.h"
#include "tests/client/match-scene/support/StagedFight.h"
#include "tests/core/CapturedLog.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using enum GameSide;
using testing::ElementsAre;
using testing::IsEmpty;

/// The live components of a class at or below a node, in tree order.
template <class T>
std::vector<T*> Shown(const Node& node) {
    // A node comes before its children, so front() is the topmost match and back() the last one in
    // the tree.
    std::vector<T*> found;
    if (T* own = node.Get<T>(); own && own->IsLive()) found.push_back(own);
    for (const auto& child : node.Children()) std::ranges::copy(Shown<T>(*child), std::back_inserter(found));
    return found;
}

// Unlike Shown, this stops at an inactive node, because a name has no component to tell whether it
// is live.
std::vector<const Node*> ShownNamed(const Node& node, std::string_view name) {
    if (!node.IsActive()) return {};
    std::vector<const Node*> found;
    if (node.Name() == name) found.push_back(&node);
    for (const auto& child : node.Children()) std::ranges::copy(ShownNamed(*child, name), std::back_inserter(found));
    return found;
}

// Compares addresses, not names, so it counts on the kit handing out the same sprite object for a
// name each time.
bool Shows(StagedFight& fight, const Node& node, std::string_view name) {
    return std::ranges::any_of(Shown<SpriteEffect>(node), [&](const SpriteEffect* effect) {
        return effect->GetRenderer().GetSprite() == &fight.Kit.InGameSprites.GetSprite(name);
    });
}

// Adds zero power for good: the status stays to be shown while the entity's numbers remain as they
// were.
ContinuousEffect Lasting(StatusId id) {
    return {id, 9, Permanent, ModifierEffect::Add(ModifierType::Power, F64(0))};
}

// The top player sees the field turned by half a circle. For that viewer `up` is -1: world offsets
// change sign, and upright things must have a rotation that points to -x.
TEST(EntityVisual, EitherViewerSeesTheirOwnSideBlueAndEverythingWrittenUpright) {
    for (const GameSide viewer : {BOTTOM, TOP}) {
        StagedFight fight(viewer);
        const float up = IsBottom(viewer) ? 1 : -1;

        for (const GameSide side : {BOTTOM, TOP}) {
            SCOPED_TRACE(fmt::format("{} seen by {}", ToString(side), ToString(viewer)));
            const bool isOwn = side == viewer;
            GameEntity& traveler = fight.Place(TE::Mars, side, {0, 3 * ToSign(side)});
            // 12.6 damage, which has to be written as 13.
            traveler.Status.ApplyEffect(ImmediateEffect::Damage(F64::Ratio10(126)));

            const Node& visual = fight.VisualOf(traveler);
            EXPECT_TRUE(Shows(fight, visual, isOwn ? "side_ring_blue" : "side_ring_red"));

            const Node& bar = Shown<StatusGaugeRenderer>(visual).front()->GetNode();
            // In the viewer's eyes, the bar hangs 1.125 below an own entity and stands as far
            // above an enemy. For the top viewer's own entity that is +1.125 in world units.
            EXPECT_NEAR((bar.WorldPosition() - visual.WorldPosition()).y * up, isOwn ? -1.125 : 1.125, 1e-4);
            EXPECT_NEAR(DirectionOf(bar.WorldRotation()).x, up, 1e-4);

            // The number from this round is taken as the last in the tree, since the number of the
            // side before may still be there.
            const TextEffect& number = *Shown<TextEffect>(fight.Root()).back();
            EXPECT_EQ(number.Text(), "13");
            EXPECT_EQ(number.GetColor(), isOwn ? (Color{1, 0, 0}) : Color::White());
            EXPECT_NEAR(DirectionOf(number.GetNode().WorldRotation()).x, up, 1e-4);
        }

        const Node& crystal = fight.VisualOf(fight.Place(CE::Heal, viewer, {0, 0}));
        fight.Run(0.3);
        EXPECT_NEAR(DirectionOf(Shown<SpriteEffect>(crystal).back()->GetNode().WorldRotation()).x, up, 1e-4);
        EXPECT_THAT(Shown<StatusGaugeRenderer>(crystal), IsEmpty());
    }
}

TEST(EntityVisual, ATravelerWindsUpAheadOfItsBlowAndLandsOnItsFeet) {
    StagedFight fight;
    const GameEntity& mage = fight.Place(BE::TwinCannon, TOP, {F64::Ratio100(425), 0});
    const GameEntity& yurra = fight.Place(TE::Yurra, BOTTOM, {-4, 0});
    // The predicted moment of the blow, in simulation time. It is read before any frame runs, as
    // the flight has yet to begin.
    const double contact = ToFloat(yurra.TryPredict()->CollisionTime);

    const SkeletonPlayer& figure = fight.VisualOf(yurra).GetBelow<SkeletonRenderer>()->Player();
    const auto plays = [&](std::string_view clip) {
        return fight.RunUntil([&] { return figure.AnimationName() == clip; }, 3);
    };
    EXPECT_EQ(figure.AnimationName(), "spin");

    ASSERT_TRUE(plays("melee_intro"));
    // The wind-up must start 0.4 s ahead of the predicted contact, whatever the length of the
    // flight.
    EXPECT_NEAR(contact - ToFloat(fight.Simulation().TimeElapsed()), 0.4, 0.05);
    ASSERT_TRUE(plays("melee_attack"));
    // The attack clip and the loss of health belong together: by the time the clip is seen, the
    // blow has counted.
    EXPECT_LT(mage.Status.CurrentHealthPoints(), mage.Status.BaseHealth());

    ASSERT_TRUE(fight.RunUntil([&] { return yurra.Transform.IsOnGround(); }));
    fight.Run(0.2);
    EXPECT_EQ(figure.AnimationName(), "idle");
    // The collision may throw the traveler to either wall, so only the distance of 5 from the
    // middle is checked, not the side.
    const Vec2 feet = fight.VisualOf(yurra).GetBelow<SpineEffect>()->SkeletonTransform().WorldPosition();
    EXPECT_NEAR(std::abs(feet.x), 5, 0.01);
}

// The two kinds must agree on the distance: heading -1, the puff stands 0.75 to the left of the
// jumper's centre, heading 1 as far to the right. Finding exactly one puff also rules out a second
// one on the same landing.
TEST(EntityVisual, EveryJumperRaisesItsLandingPuffAsFarTowardsTheWall) {
    const struct {
        EntityTypeUnion kind;
        int heading;
    } cases[] = {{TE::Yurra, 1}, {TE::Yurra, -1}, {ME::BananaTrooper, 1}, {ME::BananaTrooper, -1}};
    for (const auto [kind, heading] : cases) {
        SCOPED_TRACE(fmt::format("{} towards {}", kind.ToString(), heading));
        StagedFight fight;
        const GameEntity& jumper = fight.Place(kind, BOTTOM, {0, -2}, {heading, 0});
        ASSERT_TRUE(fight.RunUntil([&] { return jumper.Transform.IsOnGround(); }, 3));
        fight.Step();

        const std::vector<const Node*> puffs = ShownNamed(fight.Root(), "LandingEffect");
        ASSERT_EQ(puffs.size(), 1u);
        const float centre = ToFloat(jumper.Transform.Position().X);
        EXPECT_NEAR(puffs.front()->WorldPosition().x - centre, 0.75f * static_cast<float>(heading), 1e-3);
    }
}

// Entities are pooled, and so are their visuals. The second Visa must carry over neither the ring,
// the place nor the status of the first.
TEST(EntityVisual, AReusedEntityStartsAfreshAtItsNewPlace) {
    StagedFight fight;
    GameEntity& first = fight.Place(TE::Visa, BOTTOM, {-3, 0});
    // Leaves a status icon behind on purpose, which the reused visual must not show.
    first.Status.ApplyEffect(Lasting(StatusId::OspoSlow));
    fight.Run(0.3);
    first.Status.ApplyEffect(ImmediateEffect::Piercing(F64(9999)));
    fight.Step(4);

    const Node& visual = fight.VisualOf(first);
    EXPECT_TRUE(fight.IsPlaying(ClipType::EntityDeath));
    EXPECT_THAT(Shown<VisualItem>(visual), IsEmpty());

    // Checks that this is the same object, without which the rest would prove nothing about reuse.
    // `visual` stays the right node, as it goes with the entity's id.
    ASSERT_EQ(&fight.Place(TE::Visa, TOP, {2, 4}), &first);
    EXPECT_EQ(visual.Position(), Vec2(2, 4));
    EXPECT_TRUE(Shows(fight, visual, "side_ring_red"));
    EXPECT_FALSE(Shows(fight, visual, "speed_down_status"));
}

// The collision ends the first painting as a failure and he starts over. The outcomes must be
// false and then true, with one symbol on show during the second attempt.
TEST(EntityVisual, OspoShowsASymbolAgainWhenHeResumesAfterACollision) {
    StagedFight fight;
    auto& ospo = static_cast<OspoTraveler&>(fight.Place(TE::Ospo, BOTTOM, {3, 0}));
    std::vector<bool> outcomes;
    const Subscription finished = ospo.PaintFinished.Subscribe([&](bool isSuccess) { outcomes.push_back(isSuccess); });
    ASSERT_TRUE(fight.RunUntil([&] { return ospo.Transform.IsOnGround(); }, 2));
    const CapturedLog log;

    // One of the rare collisions that do not throw him off the wall.
    ospo.CollisionManager.TryAddCollision(InteractInfo(ospo), InteractInfo::CollisionOnlyInfo(ospo));
    // Waits for a failure and also for a count above 20, so that the look at the symbol falls
    // within the new painting.
    ASSERT_TRUE(fight.RunUntil([&] { return !outcomes.empty() && ospo.PaintCountdown.CurrentCount() > 20; }, 2));
    EXPECT_EQ(Shown<SpriteCutoffEffect>(fight.Root()).size(), 1u);

    fight.Run(0.3);
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_THAT(log.Warnings, IsEmpty());
}

// 150 damage leaves 400 health. With one charge in hand, the first ball's gauge is full; the next
// is empty but its secondary fill shows the recharge, which after 0.5 s is 0.5 divided by the
// cooldown.
TEST(EntityStatusBarVisual, GaugesFollowHealthAndCharges) {
    StagedFight fight;
    auto& jade = static_cast<JadeTraveler&>(fight.Place(TE::Jade, BOTTOM, {0, 0}));
    jade.Status.ApplyEffect(ImmediateEffect::Damage(F64(150)));
    jade.BallChargeCounter.ForceRestartWithChargeCount(1);
    fight.Run(0.5);

    // Health, the time until the next jump, and then the balls.
    const auto gauges = Shown<StatusGaugeRenderer>(fight.VisualOf(jade));
    // The count follows MaxCharges, and it has to be checked before the gauges are read by index.
    ASSERT_EQ(std::ssize(gauges), 2 + jade.BallChargeCounter.MaxCharges);
    EXPECT_EQ(gauges[0]->CurrentPrimaryFill(), 400);
    EXPECT_EQ(gauges[0]->CurrentSecondaryFill(), 400);
    EXPECT_EQ(gauges[2]->CurrentPrimaryFill(), 1);
    EXPECT_EQ(gauges[3]->CurrentPrimaryFill(), 0);
    EXPECT_NEAR(gauges[3]->CurrentSecondaryFill(), 0.5 / ToFloat(JadeTraveler::BallChargeCooldown), 0.03);
}

// The heir gets the cake from its source and the other effects by hand. The row does not follow
// the order in which they came: slow, boost, slow ends as power, slow, slow, cake. An effect
// applied twice has two icons.
TEST(EntityStatusBarVisual, IconsStayInOrderAndIncludeWhatWasInherited) {
    StagedFight fight;
    const CapturedLog log;
    GameEntity& creator = fight.Place(TE::Mars, BOTTOM, {0, -3});
    creator.Status.ApplyEffect(Lasting(StatusId::FionaCake));
    GameEntity& heir =
        fight.Simulation().EntityManager().ActivateEntity(TE::Bayu, {.Direction = {1, 0}, .Source = &creator});

    // Icons are sorted by where they stand, since their order in the tree says nothing about what
    // the player sees. The 0.8 s let the row settle first.
    const auto icons = [&] {
        fight.Run(0.8);
        auto row = Shown<SpriteEffect>(*fight.VisualOf(heir).Find("StatusBarParent"));
        std::ranges::sort(row, {}, [](const SpriteEffect* icon) { return icon->GetNode().Position().x; });
        std::vector<const Sprite*> sprites;
        sprites.reserve(row.size());
        for (const SpriteEffect* icon : row) sprites.push_back(icon->GetRenderer().GetSprite());
        return sprites;
    };
    const Sprite* cake = &fight.Kit.InGameSprites.GetSprite("cake_status");
    const Sprite* slow = &fight.Kit.InGameSprites.GetSprite("speed_down_status");
    const Sprite* power = &fight.Kit.InGameSprites.GetSprite("power_up_status");

    for (const StatusId id : {StatusId::OspoSlow, StatusId::OspoBoost, StatusId::OspoSlow}) {
        heir.Status.ApplyEffect(Lasting(id));
    }
    EXPECT_THAT(icons(), ElementsAre(power, slow, slow, cake));

    // Removing by id takes both slows at once, and an inherited effect goes the same way as an own
    // one.
    heir.Status.RemoveAllEffectsWithId(StatusId::OspoSlow);
    heir.Status.RemoveAllEffectsWithId(StatusId::FionaCake);
    EXPECT_THAT(icons(), ElementsAre(power));
    EXPECT_THAT(log.Warnings, IsEmpty());
}

TEST(EntityVisualManager, ABeamThatWinsTheMatchFallsSilentAndLeavesARuin) {
    StagedFight fight;
    const auto& entities = fight.Simulation().EntityManager().Entities();
    GameEntity& nexus = **std::ranges::find_if(
        entities, [](const auto& entity) { return entity->EntityTypeUnion == NE::Charge && entity->Side() == TOP; });
    // Leaves one health point, so the beam's first damage to the nexus ends the match.
    nexus.Status.ApplyEffect(ImmediateEffect::Piercing(F64(nexus.Status.CurrentHealthPoints() - 1)));

    fight.Launch(EIT::s_Beam, BOTTOM, {0, 1});
    ASSERT_TRUE(fight.IsPlaying(ClipType::Beam_Beam));
    ASSERT_TRUE(fight.RunUntil([&] { return fight.Simulation().IsCompleted(); }, 2));
    // The sound and the ruin are judged 0.9 s after the end, so the visuals must go on working
    // once the simulation is completed.
    fight.Run(0.9);

    EXPECT_FALSE(fight.IsPlaying(ClipType::Beam_Beam));
    EXPECT_TRUE(Shows(fight, fight.VisualOf(nexus), "Nexus_Ruin"));
    fight.SavePicture("match-nexus-falls");
}

// Crowd takes two seconds itself, and the extra time picks three different moments of the fight
// after it.
TEST(EntityVisualManager, TurningOffInTheThickOfItLeavesNothingToSeeOrHear) {
    for (const double seconds : {0.1, 1.3, 3.0}) {
        StagedFight fight;
        const CapturedLog log;
        fight.Crowd();
        fight.Run(seconds);
        // Launched 0.1 s before the end, so that the scene is turned off while their effects are
        // still starting.
        for (const EIT card : {EIT::s_Beam, EIT::s_Meteor, EIT::t_Aros}) fight.Launch(card, BOTTOM, {1, 3});
        fight.Run(0.1);

        fight.Scene.TurnOffAll();
        // Checked before another frame runs: turning off must clear the field at once, not over
        // the next updates.
        EXPECT_THAT(Shown<VisualItem>(fight.Root()), IsEmpty());
        // Sounds get five seconds to end. One that loops, or that is started late by something
        // left over, would still be found.
        fight.Run(5);
        EXPECT_THAT(fight.Kit.AudioPlayer.PlayingClips(), IsEmpty());
        EXPECT_THAT(log.Warnings, IsEmpty());
    }
}

} // namespace
} // namespace vexa
