/*
 * Plays out the behaviour of each kind of entity in a running match: nexuses, projectiles,
 * crystals, hazards, minions, buildings and spells. A test places the entity among passive
 * dummies, steps until one of its events is raised, and checks the number of ticks, the health
 * lost and the velocities. Levels scale the damage, so a figure holds only for the level passed to
 * Place. Entities are reused after they are gone: a reference or recording from one life goes on
 * into the next, and several tests build on that.
 */
#include "simulation/entities/buildings/BananaFarm.h"
#include "simulation/entities/buildings/BigMage.h"
#include "simulation/entities/buildings/TwinCannon.h"
#include "simulation/entities/crystals/Crystal.h"
#include "simulation/entities/forces/BeamSpell.h"
#include "simulation/entities/forces/MeteorSpell.h"
#include "simulation/entities/hazards/Hazard.h"
#include "simulation/entities/minions/PaintSpitter.h"
#include "simulation/entities/minions/RipeBanana.h"
#include "simulation/entities/nexuses/Nexus.h"
#include "simulation/entities/projectiles/PaintSpitterBall.h"
#include "tests/simulation/Arena.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using enum GameSide;
using testing::ElementsAre;

// Positions in the entity list, which begins with the nexuses of the match.
constexpr int TopNexus = 3;
constexpr int TopGuards[] = {4, 5};

// Lets test bodies call the arena's helpers by name. Each test gets a new fixture and so a new
// match; tests that need a match per case make their own Arena.
class Roster : public testing::Test, protected Arena {};

TEST(Cards, LaunchTheirKinds) {
    // The minion and building cards here launch a force that brings out the unit, not the unit
    // itself.
    const std::pair<EIT, std::string> cases[] = {
        {EIT::t_Yurra, "Yurra Traveler"},  {EIT::t_Ivan, "Ivan Traveler"},
        {EIT::c_Shield, "Shield Crystal"}, {EIT::m_PaintSpitter, "PaintSpitter_Proxy Force"},
        {EIT::s_Meteor, "Meteor Force"},   {EIT::b_BigMage, "BigMage_Creator Force"},
    };
    for (const auto& [card, kind] : cases) EXPECT_EQ(EntityTypeUnion::FromEntityItemType(card).ToString(), kind);
    EXPECT_THROW(EntityTypeUnion::FromEntityItemType(EIT::Null), std::out_of_range);
    EXPECT_THROW(EntityTypeUnion(CE::Heal).GetTravelerEnum(), std::logic_error);
}

TEST(Nexus, GuardsSoftenItsWoundsAndItsWaveGrowsAsTheyFall) {
    const struct {
        // Each standing guard halves the ball's 80, giving 20, 40 and 80. The wave grows by a
        // quarter of 220 with each fallen guard.
        int fallenGuards, wound, wave;
    } cases[] = {{0, 20, 110}, {1, 40, 165}, {2, 80, 220}};
    for (const auto& [fallenGuards, wound, wave] : cases) {
        Arena arena;
        auto& nexus = dynamic_cast<Nexus&>(arena.Entity(TopNexus));
        const auto& guardCharges = arena.TicksOf(dynamic_cast<Nexus&>(arena.Entity(TopGuards[1])).ExplosionCharging);
        for (int guard = 0; guard < fallenGuards; ++guard) Kill(arena.Entity(TopGuards[guard]));
        const Jumper& attacker = arena.PlaceDummy(BOTTOM, {0, 5});
        arena.Place(PE::TwinCannonBall, BOTTOM, nexus.Position());

        // The hit, six ticks of collision, thirteen of charge.
        EXPECT_EQ(arena.StepUntilRaised(nexus.ExplosionActivated), 1 + 6 + 13);
        EXPECT_EQ(HealthLost(nexus), wound);
        EXPECT_EQ(HealthLost(attacker), wave);
        // The second guard charges along with the nexus as long as it stands.
        EXPECT_EQ(guardCharges.size(), fallenGuards < 2 ? 1u : 0u);
    }
}

TEST(Nexus, AGuardsWaveDoublesBelowHalfHealth) {
    // A loss of 165 is not yet below half health, but 166 is, and the wave goes from 55 to 110.
    for (const auto& [wound, wave] : {std::pair{165, 55}, {166, 110}}) {
        Arena arena;
        auto& guard = dynamic_cast<Nexus&>(arena.Entity(TopGuards[0]));
        const Jumper& attacker = arena.PlaceDummy(BOTTOM, {3, 4});
        guard.Status.ApplyEffect(ImmediateEffect::Damage(F64(wound)));
        guard.TriggerChargeWave();
        arena.Step(13);
        EXPECT_EQ(HealthLost(attacker), wave);
    }
}

TEST(Projectile, PassesFriendsHitsOneEnemyAndIsSpent) {
    // Level 1 adds a tenth: the TwinCannonBall does 88 here and 80 at level 0.
    const struct {
        PE kind;
        int damage;
        bool knocksBack;
        int slows;
    } levelOne[] = {{PE::JadeBall, 55, true, 0},
                    {PE::FlikkCard, 33, false, 0},
                    {PE::PaintSpitterBall, 28, false, 1},
                    {PE::TwinCannonBall, 88, true, 0},
                    {PE::OspoFire, 55, false, 0}};
    for (const auto& [kind, damage, knocksBack, slows] : levelOne) {
        SCOPED_TRACE(EntityTypeUnion(kind).ToString());
        Arena arena;
        // The ally stands between the shot and the enemy, so the shot has to pass it to hit.
        const Jumper& ally = arena.PlaceDummy(BOTTOM, {0, -2});
        const Jumper& enemy = arena.PlaceDummy(TOP, {0, 1});
        const GameEntity& shot = arena.Place(kind, BOTTOM, {0, -4}, F64Vec2::Up, 1);
        arena.StepUntilRaised(shot.Deactivated);
        arena.Step();

        EXPECT_EQ(HealthLost(ally), 0);
        EXPECT_EQ(HealthLost(enemy), damage);
        EXPECT_EQ(enemy.Transform.IsMoving(), knocksBack);
        EXPECT_EQ(Stacks(enemy, StatusId::PaintSpitterSlow), slows);
    }
}

TEST(Crystal, ATapAppliesItsEffectInTheSameTickTwiceIfBoosted) {
    const struct {
        CE kind;
        int allyHealed, enemyHurt;
        std::optional<StatusId> buff;
    } levelOne[] = {{CE::Explosion, 0, 220},
                    {CE::Heal, 300, 0},
                    {CE::Power, 0, 0, StatusId::PowerCrystal},
                    {CE::Speed, 0, 0, StatusId::SpeedCrystal},
                    {CE::Shield, 0, 0, StatusId::ShieldCrystal}};
    for (const auto& [kind, allyHealed, enemyHurt, buff] : levelOne) {
        for (const int factor : {1, 2}) {
            Arena arena;
            Jumper& ally = arena.PlaceDummy(BOTTOM, {-2, 0});
            // The wound exceeds the largest healing, 600 when boosted, so full health cannot hide
            // a part of it.
            ally.Status.ApplyEffect(ImmediateEffect::Damage(F64(1000)));
            const Jumper& enemy = arena.PlaceDummy(TOP, {2, 0});
            auto& crystal = arena.Place<Crystal>(kind, BOTTOM, {}, {}, 1);
            const auto& crushes = arena.TicksOf(crystal.Crushed);
            if (factor == 2) crystal.BoostedState.Boost();
            ASSERT_TRUE(crystal.TryTap());
            arena.Step();

            EXPECT_EQ(HealthLost(ally), 1000 - allyHealed * factor);
            EXPECT_EQ(HealthLost(enemy), enemyHurt * factor);
            if (buff) EXPECT_EQ(Stacks(ally, *buff), factor);
            // An explosion stays for the collision with its victim, but is not crushed again by it.
            EXPECT_EQ(crystal.IsActive(), kind == CE::Explosion);
            // The collision takes six ticks. The crush is still counted once, in tick 0.
            arena.Step(6);
            EXPECT_FALSE(crystal.IsActive());
            EXPECT_THAT(crushes, ElementsAre(0));
        }
    }
}

TEST_F(Roster, ACrystalCrushedByTheOpponentDoesNothing) {
    const GameEntity& crusher = Place(TE::Duke, TOP, {0, 1});
    auto& crystal = Place<Crystal>(CE::Explosion, BOTTOM, {});
    std::vector<bool> crushes;
    const Subscription watching = crystal.Crushed.Subscribe([&](bool byOwnSide) { crushes.push_back(byOwnSide); });
    EXPECT_EQ(StepUntilRaised(crystal.Deactivated), 6);
    EXPECT_THAT(crushes, ElementsAre(false));
    EXPECT_EQ(HealthLost(crusher), 0);
}

TEST_F(Roster, ACrystalSlowsAtEachBounceAndIsBoostedAtTheOpponentsEnd) {
    const Activation launch{
        .Side = BOTTOM, .Position = {1, 0}, .Amplitude = F64::Ratio(5, 16), .Direction = F64Vec2::Down};
    auto& crystal = dynamic_cast<Crystal&>(Simulation.EntityManager().ActivateEntity(CE::Power, launch));
    EXPECT_TRUE(IsNear(crystal.Transform.CurrentVelocity(), 0, -4.5));
    // Each bounce takes 1 off the speed, but not below 2: 4.5, 3.5, 2.5, then 2. The first is at
    // the crystal's own end and does not boost it; the second, at the top, does, and the boost
    // lasts. TouchedTop is raised at both ends.
    for (const auto& [velocity, isBoosted] : {std::pair{3.5, false}, {-2.5, true}, {2.0, true}}) {
        StepUntilRaised(crystal.Transform.TouchedTop);
        EXPECT_TRUE(IsNear(crystal.Transform.CurrentVelocity(), 0, velocity));
        EXPECT_EQ(crystal.BoostedState.IsBoosted(), isBoosted);
    }
}

TEST_F(Roster, ABombIsArmedByUnitsOnlyAndItsNextLifeStartsBlind) {
    auto& bomb = Place<Hazard>(HE::BayuBomb, BOTTOM, {});
    const auto& detections = TicksOf(bomb.TargetDetected);
    const GameEntity& crystal = Place(CE::Heal, TOP, {-2, 0});
    // Ten ticks with only a crystal nearby raise no detection, so the one in tick 10 belongs to
    // the enemy placed next.
    Step(10);
    const Jumper& enemy = PlaceDummy(TOP, {1, 0});
    EXPECT_EQ(StepUntilRaised(bomb.Deactivated), 1 + 5);
    EXPECT_EQ(HealthLost(enemy), 100);
    // A crystal does not set the bomb off but is still hit by it.
    EXPECT_TRUE(crystal.HitPointsIs0OrLess());

    Place(HE::BayuBomb, BOTTOM, {});
    Step(6);
    // The second life uses the same object and so the same recording. It begins in tick 16 beside
    // the enemy but detects it only in 21, because the blind time starts anew.
    EXPECT_THAT(detections, ElementsAre(10, 21));
}

TEST_F(Roster, FlikksTrickThrowsFiveCardsIntoTheField) {
    auto& trick = Place<Hazard>(HE::FlikkTrick, BOTTOM, {1, 0});
    PlaceDummy(TOP, {3, 0});
    EXPECT_EQ(StepUntilRaised(trick.Exploded), 1 + 7);

    std::vector<F64Vec2> directions;
    for (const GameEntity* card : Active(PE::FlikkCard)) directions.push_back(card->InitialDirectionSigned());
    // From x = 1 the cards go left, up and down, but none toward the nearer right wall.
    EXPECT_EQ(directions, (std::vector<F64Vec2>{{-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}}));
}

TEST(MinionProxy, SetsItsGroupAroundItAndStaysUntilTheLastIsGone) {
    // The second member shows the layout, a circle of radius 1. Five members are 72 degrees apart,
    // and 90 + 72 = 162 degrees gives (-0.951, 0.309); three give 210 degrees. A pair stands to
    // the sides instead, hence (1, 0).
    const struct {
        FE proxy;
        ME minion;
        size_t count;
        double secondX, secondY;
    } cases[] = {{FE::BananaTrooper_Proxy, ME::BananaTrooper, 5, -0.951, 0.309},
                 {FE::RipeBanana_Proxy, ME::RipeBanana, 2, 1, 0},
                 {FE::PaintSpitter_Proxy, ME::PaintSpitter, 3, -0.866, -0.5}};
    for (const auto& [kind, minion, count, secondX, secondY] : cases) {
        Arena arena;
        const GameEntity& proxy = arena.Place(kind, BOTTOM, {}, F64Vec2::Up);
        const auto group = arena.Active(minion);
        ASSERT_EQ(group.size(), count);
        EXPECT_TRUE(IsNear(group[1]->Position(), secondX, secondY));

        for (GameEntity* member : group) {
            EXPECT_TRUE(proxy.IsActive());
            Kill(*member);
            // Two ticks give the proxy time to react before it is checked again.
            arena.Step(2);
        }
        EXPECT_FALSE(proxy.IsActive());
    }
}

TEST_F(Roster, ASpitterAimsAtTheOldestEnemyInRangeEveryFourSeconds) {
    auto& spitter = Place<PaintSpitter>(ME::PaintSpitter, BOTTOM, {});
    const Jumper& older = PlaceDummy(TOP, {-4, 0});
    PlaceDummy(TOP, {2, 0});
    const auto& shots = TicksOf(spitter.PaintBallShot);
    Step(220);
    // 100 ticks are 4 seconds. The older enemy is 4 away and the other only 2, so age and not
    // distance picks the target. Two balls of 25 make the 50.
    EXPECT_THAT(shots, ElementsAre(99, 199));
    EXPECT_EQ(HealthLost(older), 50);
}

TEST_F(Roster, ARipeBananaLeapsAtTheClosestNexusAndBurstsOnIt) {
    auto& banana = Place<RipeBanana>(ME::RipeBanana, BOTTOM, {4, 0}, F64Vec2::Right);
    const Jumper& ignored = PlaceDummy(TOP, {4, 2});
    StepUntilRaised(banana.Transform.TouchedGround);
    Step(30);
    // Applied before the jump, so the leap's speed is measured on a slowed banana.
    banana.Status.ApplyEffect(PaintSpitterBall::SlowEffect);
    StepUntilRaised(banana.JumpBehaviour.Jumped);
    EXPECT_NEAR(ToDouble(banana.Transform.CurrentVelocity().Magnitude()), 6.4, 1e-3);

    StepUntilRaised(banana.Deactivated);
    EXPECT_EQ(HealthLost(Entity(TopGuards[0])), 1 + 100);
    EXPECT_EQ(HealthLost(ignored), 0);
}

TEST_F(Roster, ARipeBananaThatFindsNoNexusJumpsOn) {
    // Without their target bodies the nexuses stay in the match but cannot be found, and the
    // banana jumps straight off the wall.
    for (const int id : {TopNexus, TopGuards[0], TopGuards[1]})
        dynamic_cast<Nexus&>(Entity(id)).TargetBody.RemoveFromSimulation();
    auto& banana = Place<RipeBanana>(ME::RipeBanana, BOTTOM, {4, 0}, F64Vec2::Right);
    StepUntilRaised(banana.JumpBehaviour.Jumped);
    EXPECT_TRUE(IsNear(banana.Transform.CurrentVelocity(), -5, 0));
}

TEST_F(Roster, AFarmIsCarriedToTheWallAndSendsOutPairs) {
    const GameEntity& creator = Place(FE::BananaFarm_Creator, TOP, {}, {3, 4});
    StepUntilRaised(creator.Transform.TouchedGround);
    auto& farm = dynamic_cast<BananaFarm&>(*Active(BE::BananaFarm).at(0));
    // The farm stops 1 short of the wall, at x = 4, and along (3, 4) that gives y = 16/3.
    EXPECT_TRUE(IsNear(farm.Position(), 4, 5.3333));

    // The first pair comes after 24 ticks, the next 225 ticks later, which is 9 seconds.
    EXPECT_EQ(StepUntilRaised(farm.MinionsSpawned), 24);
    const auto pair = Active(ME::BananaTrooper);
    ASSERT_EQ(pair.size(), 2u);
    // The offset is 0.75 long and at a right angle to the minions' path, which leads back against
    // the creator's (3, 4).
    EXPECT_TRUE(IsNear(pair[0]->Position() - farm.Position(), 0.6, -0.45));
    EXPECT_TRUE(IsNear(pair[1]->Transform.CurrentVelocity(), -3, -4));
    EXPECT_EQ(StepUntilRaised(farm.MinionsSpawned), 225);

    // The creator stays active as long as its farm stands.
    EXPECT_TRUE(creator.IsActive());
    Kill(farm);
    Step(2);
    EXPECT_FALSE(creator.IsActive());
}

TEST_F(Roster, ACannonFiresBothWaysEvenIfItsTargetHasLeft) {
    auto& cannon = Place<TwinCannon>(BE::TwinCannon, BOTTOM, {4, 0});
    Jumper& enemy = PlaceDummy(TOP, {4, -9});
    EXPECT_EQ(StepUntilRaised(cannon.TargetDetected), 25);
    // Once it has detected a target the cannon is committed: the balls leave 19 ticks later, one
    // up and one down.
    Kill(enemy);
    EXPECT_EQ(StepUntilRaised(cannon.BallsFired), 19);

    const auto balls = Active(PE::TwinCannonBall);
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_TRUE(IsNear(balls[0]->Transform.CurrentVelocity(), 0, 12));
    EXPECT_TRUE(IsNear(balls[1]->Position(), 4, -0.5));
}

TEST_F(Roster, AMageBlastsWhereItsTargetStoodEvenInItsNextLife) {
    auto& mage = Place<BigMage>(BE::BigMage, BOTTOM, {4, 0});
    const Jumper& target = PlaceDummy(TOP, {1, 0});
    EXPECT_EQ(StepUntilRaised(mage.TargetDetected), 25);
    Kill(mage);
    // This tick retires the mage, which frees its object for the next one.
    Step();

    const Jumper& bystander = PlaceDummy(BOTTOM, {1, 2});
    // The same object wakes as a TOP mage of level 2 somewhere else. The blast begun in its first
    // life still goes to (1, 0), but with the new side and level: the BOTTOM bystander loses 120
    // and the TOP target nothing.
    Place(BE::BigMage, TOP, {-4, 4}, {}, 2);
    EXPECT_EQ(StepUntilRaised(mage.Blasted), 9);
    EXPECT_EQ(HealthLost(bystander), 120);
    EXPECT_EQ(HealthLost(target), 0);
}

TEST_F(Roster, ABeamHitsTenTimesAndANexusAtHalfStrength) {
    // Standing guards would soften the damage to the nexus and blur the factor of one half.
    for (const int guard : TopGuards) Kill(Entity(guard));
    // The beam is 2 wide. With the cannon's own size added, its reach ends between 1.7 and 1.8
    // from the axis.
    const GameEntity& inside = Place(BE::TwinCannon, TOP, {F64::Ratio10(17), 0});
    const GameEntity& outside = Place(BE::TwinCannon, TOP, {F64::Ratio10(-18), 0});
    auto& beam = Place<BeamSpell>(FE::BeamSpell, BOTTOM, {0, -8}, F64Vec2::Up, 2);
    // From y = -8 the beam runs to the top edge at 10, hence 18.
    EXPECT_EQ(beam.BeamSize(), F64Vec2(18, 2));

    EXPECT_EQ(StepUntilRaised(beam.Deactivated), 40);
    // Ten hits of 12; the nexus takes 6 from each.
    EXPECT_EQ(HealthLost(inside), 120);
    EXPECT_EQ(HealthLost(outside), 0);
    EXPECT_EQ(HealthLost(Entity(TopNexus)), 60);
}

TEST_F(Roster, AMeteorExplodesOnceOnAnEnemyOrAtTheEdge) {
    const Jumper& struck = PlaceDummy(TOP, {3, 5});
    auto& meteor = Place<MeteorSpell>(FE::Meteor, BOTTOM, {3, 0}, F64Vec2::Up, 2);
    // The later meteors reuse this object, so one recording counts all three explosions.
    const auto& explosions = TicksOf(meteor.Exploded);
    StepUntilRaised(meteor.Deactivated);
    EXPECT_EQ(HealthLost(struck), 300);
    Step(30);

    // It reaches the wall and an enemy in the same tick.
    const GameEntity& atTheWall = Place(BE::TwinCannon, TOP, {F64::Ratio10(49), 1});
    Place(FE::Meteor, BOTTOM, {F64::Ratio10(49), 0}, F64Vec2::Right);
    Step();
    // Level 0 does 250, and touching wall and enemy together causes one explosion, not 500 in
    // damage.
    EXPECT_EQ(HealthLost(atTheWall), 250);

    Place(FE::Meteor, BOTTOM, Entity(TopGuards[1]).Position(), {}, 2);
    Step();
    // A nexus takes a tenth of the 300 that level 2 does.
    EXPECT_EQ(HealthLost(Entity(TopGuards[1])), 30);
    EXPECT_EQ(explosions.size(), 3u);
}

TEST_F(Roster, DissonanceWeakensEachEnemyInItsFanOnce) {
    // Several strips of the fan cover this spot, yet the slow may be applied only once.
    Jumper& underManyStrips = PlaceDummy(TOP, {0, 1});
    const Jumper& onTheEdge = PlaceDummy(TOP, {-4, 4});
    const Jumper& outside = PlaceDummy(TOP, {4, 1});
    EXPECT_EQ(StepUntilRaised(Place(FE::Dissonance, BOTTOM, {}, F64Vec2::Up, 2).Deactivated), 1);

    EXPECT_EQ(Stacks(underManyStrips, StatusId::DissonanceSlow), 1);
    EXPECT_EQ(Stacks(onTheEdge, StatusId::DissonanceWeaken), 1);
    // Twelve seconds at level 2, counted in ticks.
    EXPECT_EQ(onTheEdge.Status.StatusEffects()[0].LifetimeInTicks, 12 * 25);
    EXPECT_TRUE(outside.Status.StatusEffects().empty());
    StepUntilRaised(underManyStrips.CollisionManager.CollisionFinished);
    // Once the collision is over, the traveler drifts in the fan's direction at 0.5.
    EXPECT_TRUE(IsNear(underManyStrips.Transform.CurrentVelocity(), 0, 0.5));
}

} // namespace

} // namespace vexa
