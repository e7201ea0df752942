/*
 * Steps simulated games and compares the thread's count of new calls before and after, so that a
 * single allocation inside a step fails the test. Entities are placed and the subscription is made
 * before the first count is read, which leaves the stepping alone to be measured.
 */
#include "simulation/entities/travelers/FlikkTraveler.h"
#include "tests/simulation/Arena.h"
#include "tests/simulation/allocation/AllocationCount.h"

namespace vexa {

TEST(Allocation, FlyingLandingAndAimingNeedNone) {
    Arena arena({.Seconds = 240, .BotTeam = TeamOf({EIT::t_Ark})});
    for (const TE kind : {TE::Yurra, TE::Mars, TE::Ivan, TE::Visa}) arena.Place(kind, GameSide::BOTTOM, {}, {1, 0});
    arena.Place(CE::Heal, GameSide::TOP, {0, 9}, {1, 0});
    const auto& hunter = arena.Place<Traveler>(TE::Ark, GameSide::BOTTOM, {0, 4});

    const int64_t before = AllocationCount();
    arena.Step(1000);
    EXPECT_EQ(AllocationCount(), before);
    // Without a target the aiming would not have been exercised, and the equal counts would say
    // nothing about it.
    EXPECT_TRUE(hunter.AggroManager.IsTargeting());
}

TEST(Allocation, ThrowingBuildingAndTrackingNeedNoneOnceThePoolIsFilled) {
    Arena arena({.Seconds = 240, .TimelineEvents = {{TimelineEventType::SpeedUp, F64::Ratio(5, 4), 1}}});
    for (const EntityTypeUnion kind : std::initializer_list<EntityTypeUnion>{
             PE::FlikkCard, PE::FlikkCard, PE::FlikkCard, HE::FlikkTrick, BE::TwinCannon}) {
        // The cards fly into the wall.
        Kill(arena.Place(kind, GameSide::BOTTOM, {4, 0}, {1, 0}));
    }
    // These steps run before the first count is read, so whatever the killed entities still cause
    // is not measured.
    arena.Step(5);

    const auto& flikk = arena.Place<FlikkTraveler>(TE::Flikk, GameSide::BOTTOM, {0, 0}, {1, 0});
    arena.Place(ME::RipeBanana, GameSide::BOTTOM, {0, -4}, {-1, 0});
    arena.Place(FE::TwinCannon_Creator, GameSide::BOTTOM, {0, -2}, {-1, 0});
    bool threw = false;
    const Subscription watching = flikk.CardsThrown.Subscribe([&] { threw = true; });

    const int64_t before = AllocationCount();
    arena.StepUntil([&] { return threw; });
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(arena.Active(BE::TwinCannon).size(), 1u);
}

} // namespace vexa
