/*
 * Plays short scenes in an Arena to pin down what travelers share, such as flight, collision,
 * knockback and landing, and then what single kinds add to it. A scene places entities, steps the
 * simulation by a count or until an event is raised, and reads back health, velocity, status
 * stacks or active entities. Tick numbers start at zero, so Step(8) ends with tick 7. Lists from
 * TicksOf keep growing as the arena steps, which is why they are held by reference and requested
 * before the steps they record.
 */
#include "simulation/entities/travelers/BayuTraveler.h"
#include "simulation/entities/travelers/DukeTraveler.h"
#include "simulation/entities/travelers/FlikkTraveler.h"
#include "simulation/entities/travelers/JadeTraveler.h"
#include "simulation/entities/travelers/OspoTraveler.h"
#include "simulation/entities/travelers/VisaTraveler.h"
#include "tests/simulation/Arena.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using enum GameSide;
using testing::ElementsAre;

/// From here a traveler that flies right lands in its first tick, and no nexus is near.
constexpr F64Vec2 ByTheWall{F64::Ratio10(42), 0};

class Travelers : public testing::Test, protected Arena {
protected:
    /// The ticks from its next landing to its next jump, both counted.
    int StandingTicks(Jumper& jumper) {
        // The jumper has to be in flight, since the wait is for its next landing. The landing tick
        // is over when the second wait begins, hence the added one.
        StepUntilRaised(jumper.Transform.TouchedGround);
        return 1 + StepUntilRaised(jumper.JumpBehaviour.Jumped);
    }

    /// A hit from above that stops the victim and hurts it.
    void Shoot(const GameEntity& victim) {
        Place(PE::JadeBall, OppositeSide(victim.Side()), victim.Position() + F64Vec2::Up);
    }
};

TEST(Traveler, EachKindHasItsNumbers) {
    const struct {
        TE kind;
        int health, damage, speed, standingTicks;
    } levelTwo[] = {
        {TE::Yurra, 600, 120, 8, 50}, {TE::Bayu, 900, 60, 5, 50}, {TE::Visa, 540, 72, 7, 100},
        {TE::Ospo, 660, 72, 6, 50},   {TE::Ark, 840, 132, 7, 50}, {TE::Aros, 960, 60, 7, 50},
        {TE::Flikk, 720, 60, 7, 75},  {TE::Jade, 660, 96, 7, 50}, {TE::Mars, 1080, 72, 6, 50},
        {TE::Fiona, 600, 72, 5, 50},  {TE::Duke, 720, 72, 6, 50}, {TE::Ivan, 1440, 89, 6, 100},
    };
    for (const auto& [kind, health, damage, speed, standingTicks] : levelTwo) {
        // Names the kind in a failure message, as all twelve share the same checks.
        SCOPED_TRACE(EntityTypeUnion(kind).ToString());
        Arena arena;
        const auto& traveler = arena.Place<Traveler>(kind, BOTTOM, {}, F64Vec2::Up, 2);
        const Jumper& victim = arena.PlaceDummy(TOP, {0, 1});
        // Read before the first step, because the victim stands close enough to be hit in that
        // step, and a hit stops the traveler.
        EXPECT_TRUE(IsNear(traveler.Transform.CurrentVelocity(), 0, speed));
        EXPECT_EQ(traveler.StandingCountdown.UpperLimit(), standingTicks);
        arena.Step();
        EXPECT_EQ(traveler.Status.CurrentHealthPoints(), health);
        // Level two adds a fifth to the damage: a Yurra placed without a level takes 100 from her
        // victim in the next test, and 120 here.
        EXPECT_EQ(HealthLost(victim), damage);
    }
}

TEST_F(Travelers, TwoInFlightStrikeEachOtherAndAreKnockedBackSixTicksLater) {
    auto& yurra = Place<Traveler>(TE::Yurra, BOTTOM, {-1, 0}, F64Vec2::Right);
    auto& duke = Place<Traveler>(TE::Duke, TOP, {1, 0}, F64Vec2::Left);
    // After five ticks both have been hurt and stand still in the collision; the sixth throws them
    // apart at speed 11. The hit state outlasts the push and ends at the landing.
    Step(5);
    EXPECT_EQ(HealthLost(yurra), 60);
    EXPECT_EQ(HealthLost(duke), 100);
    EXPECT_FALSE(yurra.Transform.IsMoving());

    Step();
    EXPECT_TRUE(IsNear(yurra.Transform.CurrentVelocity(), -11, 0));
    EXPECT_TRUE(IsNear(duke.Transform.CurrentVelocity(), 11, 0));
    EXPECT_TRUE(yurra.HitState.InHitState());
    StepUntilRaised(yurra.Transform.TouchedGround);
    EXPECT_FALSE(yurra.HitState.InHitState());
}

TEST_F(Travelers, ACleanKillLetsItFlyOnAndRamAgainWhileTheDeadCannotBeHit) {
    auto& duke = Place<Traveler>(TE::Duke, BOTTOM, {}, F64Vec2::Up);
    Jumper& victim = PlaceDummy(TOP, {1, 1});
    victim.Status.InitializeHealth(1);
    Step();
    // A killed victim stays active while its collision lasts, but leaves the target collection at
    // once, so nothing can hit it a second time.
    EXPECT_TRUE(victim.IsActive());
    EXPECT_FALSE(victim.TargetBody.IsInTargetCollection());

    Step(5);
    EXPECT_FALSE(victim.IsActive());
    // Duke is back at his flight speed of 6 in the old direction, with no knockback.
    EXPECT_TRUE(IsNear(duke.Transform.CurrentVelocity(), 0, 6));
    EXPECT_FALSE(duke.HitState.InHitState());
}

TEST_F(Travelers, APushIntoItsOwnWallIsTurnedAround) {
    auto& stander = Place<Traveler>(TE::Duke, BOTTOM, {F64::Ratio(17, 4), 0});
    // The ball strikes from the left, so a plain push would be +11, into the wall beside the
    // stander. The expected -11 is that push turned around.
    Place(PE::JadeBall, TOP, stander.Position() + F64Vec2::Left);
    StepUntilRaised(stander.CollisionManager.CollisionFinished);
    EXPECT_TRUE(IsNear(stander.Transform.CurrentVelocity(), -11, 0));
}

TEST(Traveler, ReflectsOffTheOpponentsEndButJumpsOffItsOwn) {
    // Bayu's speed is 5. At the opponent's end only y is mirrored, and no jump is raised. At its
    // own end a slanted flight is mirrored too, but counts as a jump, while a straight one leaves
    // at 45 degrees: 5 / sqrt(2) = 3.5355 on each axis.
    const struct {
        GameSide side;
        F64Vec2 direction;
        double x, y;
        size_t jumps;
    } cases[] = {{BOTTOM, {0, 1}, 0, -5, 0}, {TOP, {0, 1}, 3.5355, -3.5355, 1}, {TOP, {-3, 4}, -3, -4, 1}};
    for (const auto& [side, direction, x, y, jumps] : cases) {
        Arena arena;
        auto& bayu = arena.Place<Traveler>(TE::Bayu, side, {3, 9}, direction);
        const auto& jumped = arena.TicksOf(bayu.JumpBehaviour.Jumped);
        arena.StepUntilRaised(bayu.Transform.TouchedTop);
        EXPECT_TRUE(IsNear(bayu.Transform.CurrentVelocity(), x, y));
        EXPECT_EQ(jumped.size(), jumps);
    }
}

TEST_F(Travelers, AHunterJumpsFasterAtItsTargetAndForgetsItWhenItDies) {
    auto& ark = Place<Traveler>(TE::Ark, BOTTOM, ByTheWall, F64Vec2::Right);
    Jumper& prey = PlaceDummy(TOP, {0, 0});
    EXPECT_EQ(StandingTicks(ark), 50);
    // With a target the jump is a quarter faster, 7 * 1.25 = 8.75, and goes straight left at the
    // prey. The next standing time falls from 50 ticks to 13.
    EXPECT_TRUE(IsNear(ark.Transform.CurrentVelocity(), -8.75, 0));
    EXPECT_EQ(ark.StandingCountdown.UpperLimit(), 13);

    Kill(prey);
    Step();
    EXPECT_FALSE(ark.AggroManager.IsTargeting());
}

TEST_F(Travelers, YurraGrowsWithThreeLandingsAndSendsAShotBack) {
    auto& yurra = Place<Traveler>(TE::Yurra, BOTTOM, {}, F64Vec2::Right, 3);
    // The fourth landing adds no stack, since three is the limit.
    for (const int stacks : {1, 2, 3, 3}) {
        StepUntilRaised(yurra.Transform.TouchedGround);
        EXPECT_EQ(Stacks(yurra, StatusId::YurraBoost), stacks);
    }
    StepUntilRaised(yurra.JumpBehaviour.Jumped);
    // After four landings she jumps from the left wall to the right, so a shot flying left from
    // the middle meets her head-on.
    Place(PE::OspoFire, TOP, {}, F64Vec2::Left);
    StepUntilRaised(yurra.CollisionManager.CollisionFinished);

    // Sending the shot back uses up all stacks. The one shot left flies right, on her side and at
    // her level 3.
    EXPECT_EQ(Stacks(yurra, StatusId::YurraBoost), 0);
    const auto shots = Active(PE::OspoFire);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->Side(), BOTTOM);
    EXPECT_EQ(shots[0]->Level(), 3);
    EXPECT_TRUE(IsNear(shots[0]->Transform.CurrentVelocity(), 8, 0));
}

TEST_F(Travelers, ArkFrightensBothSidesAsFarAsJustPastTheMiddle) {
    Jumper& near = PlaceDummy(TOP, {0, F64::Ratio(11, 4)});
    near.Status.ApplyEffect(VisaTraveler::VisaRhythm);
    const Jumper& far = PlaceDummy(TOP, {0, 3});
    const GameEntity& crystal = Place(CE::Heal, TOP, {});
    // Placed last and without a step after it: the fear is dealt out during placement, to whatever
    // is there already.
    const GameEntity& ark = Place(TE::Ark, BOTTOM, {0, -8});

    // The fear also strips the buff the dummy had.
    EXPECT_EQ(Stacks(near, StatusId::VisaRhythm), 0);
    // The casts give both pointers one type, without which the list's element type cannot be
    // deduced. At 10.75 from Ark the near dummy is reached, while the far one at 11 is spared.
    for (const GameEntity* frightened : {static_cast<GameEntity*>(&near), &Entity(0)})
        EXPECT_EQ(Stacks(*frightened, StatusId::ArkFear), 1);
    for (const GameEntity* spared : {static_cast<const GameEntity*>(&far), &crystal, &ark})
        EXPECT_EQ(Stacks(*spared, StatusId::ArkFear), 0);
}

TEST_F(Travelers, DukeAnswersTheFifthHitOnceItsCollisionsAreOver) {
    auto& duke = Place<DukeTraveler>(TE::Duke, BOTTOM, {});
    const Jumper& enemy = PlaceDummy(TOP, {3, 3});
    const Jumper& ally = PlaceDummy(BOTTOM, {-3, 3});
    const auto& blasts = TicksOf(duke.Exploded);
    // All five balls are placed before the first step, so their collisions overlap and the blast
    // has to wait for the last to end.
    for (int hit = 0; hit < 5; ++hit) Shoot(duke);
    Step(8);

    EXPECT_THAT(blasts, ElementsAre(7));
    EXPECT_EQ(HealthLost(enemy), 100);
    EXPECT_EQ(HealthLost(ally) + HealthLost(Entity(3)), 0);
    // The blast sets the count back to zero, so the next one takes five new hits.
    EXPECT_EQ(duke.HitCountdown.CurrentCount(), 0);
}

TEST_F(Travelers, IvansLandingThrowsEnemiesOffItsWall) {
    Jumper& enemy = PlaceDummy(TOP, {4, 4});
    Place(TE::Ivan, BOTTOM, ByTheWall, F64Vec2::Right);
    // Ivan lands in the first tick, and the enemy by the same wall is thrown off after the usual
    // six ticks of collision.
    Step(6);
    EXPECT_EQ(HealthLost(enemy), 50);
    EXPECT_TRUE(IsNear(enemy.Transform.CurrentVelocity(), -11, 0));
}

TEST_F(Travelers, MarsDrawsAtItsFirstFiveLandingsOnly) {
    const GameEntity& mars = Place(TE::Mars, BOTTOM, {}, F64Vec2::Right);
    for (int landing = 0; landing < 7; ++landing) StepUntilRaised(mars.Transform.TouchedGround);

    // Repeats the simulation's random numbers from the same seed. An odd draw gives speed, an even
    // one damage.
    SubtractiveRandom sameDraws(0);
    int speedBoosts = 0;
    for (int draw = 0; draw < 5; ++draw) speedBoosts += sameDraws.Next() % 2;
    EXPECT_EQ(Stacks(mars, StatusId::MarsSpeed), speedBoosts);
    EXPECT_EQ(Stacks(mars, StatusId::MarsDamage), 5 - speedBoosts);
    // The sixth number must still be unused, which proves that the last two landings drew nothing.
    // A draw added anywhere in this scene would break the check.
    EXPECT_EQ(Simulation.NextRandomInt(INT32_MAX), sameDraws.Next());
}

TEST_F(Travelers, VisasWaveHastensFriendsAndHurtsEnemies) {
    auto& visa = Place<VisaTraveler>(TE::Visa, BOTTOM, {});
    const Jumper& ally = PlaceDummy(BOTTOM, {-3, 0});
    const auto& waves = TicksOf(visa.SoundWaveActivated);
    // Runs ticks 0 to 178, so that the enemy arrives just before the second wave in tick 179 and
    // its loss of 150 comes from one wave. The ally is there for both and has two stacks.
    Step(179);
    const Jumper& enemy = PlaceDummy(TOP, {3, 0});
    Step();

    // After the first wave come a pause of 150 ticks and a charge of 13.
    EXPECT_THAT(waves, ElementsAre(16, 16 + 150 + 13));
    EXPECT_EQ(Stacks(ally, StatusId::VisaRhythm), 2);
    EXPECT_EQ(HealthLost(enemy), 150);
}

TEST_F(Travelers, VisaChargesOnlyInTicksWithoutACollision) {
    auto& visa = Place<VisaTraveler>(TE::Visa, BOTTOM, {});
    PlaceDummy(BOTTOM, {-3, 0});
    const auto& charges = TicksOf(visa.SoundWaveCharging);
    const auto& waves = TicksOf(visa.SoundWaveActivated);
    StepUntilRaised(visa.SoundWaveCharging);
    // Puts the hit in the middle of the charge, which must pause and go on rather than start over.
    Step(3);
    Shoot(visa);
    StepUntilRaised(visa.SoundWaveActivated);
    // Thirteen ticks of charge, and the six of the collision between them.
    EXPECT_EQ(waves.at(0) - charges.at(0), 13 + 6);
}

TEST_F(Travelers, ArosTrailsWindOnTwoJumpsAndBlowsEnemiesAway) {
    auto& aros = Place<Traveler>(TE::Aros, BOTTOM, {}, F64Vec2::Right);
    Jumper& enemy = PlaceDummy(TOP, {4, 2});
    Step(2);
    // Half again the usual speed of 7.
    EXPECT_TRUE(IsNear(aros.Transform.CurrentVelocity(), 10.5, 0));
    // The strip reaches from the start of the flight, here the origin, to Aros, so its center is
    // halfway between.
    EXPECT_EQ(Active(FE::ArosWind)[0]->Position(), aros.Position() * F64::Half);

    StepUntilRaised(aros.Transform.TouchedGround);
    // The wind catches the enemy in a collision but takes no health.
    EXPECT_TRUE(enemy.CollisionManager.IsColliding());
    EXPECT_EQ(HealthLost(enemy), 0);
    Kill(enemy);

    for (int jump = 0; jump < 2; ++jump) StepUntilRaised(aros.JumpBehaviour.Jumped);
    // One strip from the first flight and one from the two jumps since; the other jump drew none.
    EXPECT_EQ(Active(FE::ArosWind).size(), 2u);
}

TEST_F(Travelers, ArosLetsGoOfAStripThatABounceBeganAndDrawsNoneAfterACollision) {
    auto& bouncing = Place<Traveler>(TE::Aros, BOTTOM, {1, -8}, F64Vec2::Down);
    StepUntilRaised(bouncing.Transform.TouchedTop);
    const auto strips = Active(FE::ArosWind);
    ASSERT_EQ(strips.size(), 2u);
    const F64Vec2 whereItBegan = strips[1]->Position();
    Step(5);
    // The strip keeps its place although Aros has flown on for five ticks.
    EXPECT_EQ(strips[1]->Position(), whereItBegan);

    auto& struck = Place<Traveler>(TE::Aros, BOTTOM, {}, F64Vec2::Right);
    PlaceDummy(TOP, {2, 0});
    StepUntilRaised(struck.CollisionManager.CollisionStarted);
    for (int jump = 0; jump < 2; ++jump) StepUntilRaised(struck.JumpBehaviour.Jumped);
    // The two strips from before and the one that the struck Aros began with: neither of its jumps
    // after the collision added another.
    EXPECT_EQ(Active(FE::ArosWind).size(), 3u);
}

TEST_F(Travelers, BayuStandsLongerWithTrapsLeftEvenThoseOfItsLastLife) {
    auto& bayu = Place<BayuTraveler>(TE::Bayu, BOTTOM, {}, F64Vec2::Right);
    // One trap is laid at each of the first three landings. The first standing is short all the
    // same, because its length was set at placement, from the count left before the traps were
    // refilled.
    for (const int ticks : {50, 75, 75, 50}) EXPECT_EQ(StandingTicks(bayu), ticks);
    const auto traps = Active(HE::BayuBomb);
    ASSERT_EQ(traps.size(), 3u);
    // The second trap, at the left wall.
    EXPECT_TRUE(IsNear(traps[1]->Position(), -4.5, 0));

    // The test goes on reading the same object, so it relies on Place using a dead Bayu again. The
    // first life ended with no traps left, which gives 50; the second dies before it lands, with
    // its traps unused, and the next one starts at 75.
    for (const int firstStanding : {50, 75}) {
        Kill(bayu);
        Step();
        Place(TE::Bayu, TOP, {});
        EXPECT_EQ(bayu.StandingCountdown.UpperLimit(), firstStanding);
    }
}

TEST_F(Travelers, FionasVictimLeavesACakeThatHealsHer) {
    const GameEntity& fiona = Place(TE::Fiona, BOTTOM, {}, F64Vec2::Up, 4);
    Jumper& victim = PlaceDummy(TOP, {0, F64::Ratio10(18)});
    victim.Status.InitializeHealth(1);
    StepUntilRaised(victim.Deactivated);
    const auto cakes = Active(FE::FionaCake);
    ASSERT_EQ(cakes.size(), 1u);
    EXPECT_EQ(cakes[0]->Position(), victim.Position());

    // The cake goes when Fiona, still flying up, reaches it.
    StepUntilRaised(cakes[0]->Deactivated);
    // Asserted, since the next line reads the first effect in the list.
    ASSERT_EQ(Stacks(fiona, StatusId::FionaHeal), 1);
    EXPECT_EQ(std::get<UpdateEffectData>(fiona.Status.StatusEffects()[0].Detail).Magnitude, F64(14));
}

TEST_F(Travelers, FlikkVanishesAfterTenCardHitsAndCannotBeHurtThen) {
    auto& flikk = Place<FlikkTraveler>(TE::Flikk, BOTTOM, ByTheWall, F64Vec2::Right);
    const auto& traps = TicksOf(flikk.PlacedTrap);
    const auto& fans = TicksOf(flikk.CardsThrown);
    const auto& misses = TicksOf(flikk.InteractionMissed);
    // Enough health to outlast the cards, so that the hits can add up to ten.
    PlaceDummy(TOP, {0, 2}).Status.InitializeHealth(100'000);

    StepUntilRaised(flikk.InvisibilityStateChanged);
    // Landing in tick 0 and standing for 75 ticks, both ends counted, puts the jump in tick 74,
    // and trap and first fan come with it.
    EXPECT_THAT(traps, ElementsAre(74));
    EXPECT_EQ(fans.front(), 74);
    // One counter serves both states: 250 ticks while invisible, then again the 10 hits needed to
    // vanish.
    EXPECT_EQ(flikk.InvisibilityCounter.UpperLimit(), 250);

    // Compared with an earlier reading, so damage from before she vanished does not matter.
    const int lostBefore = HealthLost(flikk);
    Place(PE::JadeBall, TOP, flikk.Position());
    Step();
    EXPECT_EQ(misses.size(), 1u);
    EXPECT_EQ(HealthLost(flikk), lostBefore);
    EXPECT_FALSE(flikk.CollisionManager.IsColliding());

    StepUntilRaised(flikk.InvisibilityStateChanged);
    EXPECT_EQ(flikk.InvisibilityCounter.UpperLimit(), 10);
}

TEST_F(Travelers, JadeKicksWithTheChargesItHasSavedUp) {
    auto& jade = Place<JadeTraveler>(TE::Jade, BOTTOM, {0, -4});
    const auto& kicks = TicksOf(jade.JadeBallKicked);
    // Time without an enemy, in which charges are saved and none is kicked.
    Step(250);
    Place(BE::TwinCannon, TOP, {3, 3}).Status.InitializeHealth(100'000);
    Step(120);
    // Three saved charges go 13 ticks apart. No kick follows at 289, so three was all she had, and
    // the fourth waits for a new charge until tick 350.
    EXPECT_THAT(kicks, ElementsAre(250, 263, 276, 350));
}

TEST(Traveler, OspoPaintsForASecondWhatItDrew) {
    using enum OspoTraveler::Ability;
    // The lots lie on both sides of each border: 4 and 5 part Boost from Slow, 8 and 9 part Slow
    // from Sun.
    for (const auto& [lot, ability] : {std::pair{4, Boost}, {5, Slow}, {8, Slow}, {9, Sun}}) {
        // Looks for a seed whose first draw ends in the wanted digit, as the ability follows from
        // that draw.
        int seed = 0;
        while (SubtractiveRandom(seed).Next() % 10 != lot) ++seed;
        Arena arena({.Seconds = 9, .Seed = seed});
        auto& ospo = arena.Place<OspoTraveler>(TE::Ospo, BOTTOM, ByTheWall, F64Vec2::Right);
        const Jumper& ally = arena.PlaceDummy(BOTTOM, {1, -2});
        const Jumper& enemy = arena.PlaceDummy(TOP, {1, 2});

        EXPECT_EQ(arena.StepUntilRaised(ospo.PaintFinished), 25);
        EXPECT_EQ(ospo.CurrentAbilityIndex(), ability);
        // The comparison counts as 1 or 0, so a Boost must give exactly one stack to the two
        // friends together, and other abilities none.
        EXPECT_EQ(Stacks(ally, StatusId::OspoBoost) + Stacks(ospo, StatusId::OspoBoost), ability == Boost);
        EXPECT_EQ(Stacks(enemy, StatusId::OspoSlow), ability == Slow);
        const auto fires = arena.Active(PE::OspoFire);
        ASSERT_EQ(fires.size(), ability == Sun ? 9u : 0u);
        // The middle one of the nine shots flies straight away from the right wall.
        if (ability == Sun) EXPECT_TRUE(IsNear(fires[4]->Transform.CurrentVelocity(), -8, 0));
    }
}

} // namespace

} // namespace vexa
