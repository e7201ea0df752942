/*
 * Checks the rules of a match as a whole: input packing, random draws, the end of the match,
 * ticking by the clock, elixir, the timeline and the digest. Inputs are queued, handled in the
 * next tick and recorded unless they were refused. Tests of a running match make their own arena
 * and compare exact tick indices and raw fixed-point amounts. Many of these figures depend on 25
 * ticks a second and on rounding down in each tick, so a change to either shifts them.
 */
#include "simulation/MatchDigest.h"
#include "tests/core/CapturedLog.h"
#include "tests/simulation/Arena.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using enum GameSide;
using testing::ElementsAre;

GameInput Summon(int slot, GameSide side = BOTTOM) {
    return GameInput::EntitySummonInput(side, slot, F64(1), F64Vec2::Right);
}

TEST(GameInput, PacksAmplitudeAndDirectionIntoTheirCodes) {
    // Amplitude has six bits from bit 8, clamped to 0 to 1 and scaled to 63: one half is 31.5 and
    // rounds to 32, 1.7 becomes 63 and -1 becomes 0. Direction follows from bit 14, with a full
    // turn as 511: a quarter is 127.75 and so 128. Its length is ignored.
    const struct {
        F64 amplitude;
        F64Vec2 direction;
        uint32_t amplitudeCode, directionCode;
    } cases[] = {{F64::Half, {0, 1}, 32, 128}, {F64::Ratio10(17), {0, -5}, 63, 383}, {F64(-1), {0, 0}, 0, 0}};
    for (const auto& [amplitude, direction, amplitudeCode, directionCode] : cases) {
        const GameInput input = GameInput::EntitySummonInput(TOP, 5, amplitude, direction);
        EXPECT_EQ(input.CompressedInput(), 0x54 | amplitudeCode << 8 | directionCode << 14);
        EXPECT_EQ(input.Side(), TOP);
        EXPECT_EQ(input.MemberIndex(), 5);
    }
    // Unpacking does not restore the exact input: code 32 returns 32/63, about 0.508, and
    // direction 128 lies slightly past a quarter turn.
    EXPECT_EQ(GameInput(32 << 8).Amplitude().Raw, 2'181'570'690);
    EXPECT_TRUE(IsNear(GameInput(128 << 14).Direction(), -0.003, 1));
    EXPECT_EQ(GameInput::EntityTapInput(TOP, 7).CompressedInput(), 0x75u);
    EXPECT_EQ(GameInput(0xFFFF'FF75).Amplitude(), F64(0));
    EXPECT_EQ(GameInput(0xFFFF'FFFE).Side(), BOTTOM);
}

TEST(SubtractiveRandom, DrawsWhatEveryPeerDraws) {
    SubtractiveRandom zero(0);
    for (const int expected : {1'559'595'546, 1'755'192'844, 1'649'316'166}) EXPECT_EQ(zero.Next(), expected);
    EXPECT_EQ(SubtractiveRandom(1).Next(), 534'011'718);
    // The sign of the seed is dropped. INT32_MIN has no positive counterpart in 32 bits, so it
    // draws as INT32_MAX does.
    EXPECT_EQ(SubtractiveRandom(-1).Next(), 534'011'718);
    EXPECT_EQ(SubtractiveRandom(INT32_MIN).Next(), SubtractiveRandom(INT32_MAX).Next());
}

TEST(GameSimulation, EndsInATieOneTickAfterItsSeconds) {
    Arena arena;
    const auto& completions = arena.TicksOf(arena.Simulation.GameSimulationCompleted);
    // Tick 6000 is the first after 240 seconds of 25 ticks. The steps beyond it must not complete
    // the match again.
    arena.Step(6100);

    EXPECT_THAT(completions, ElementsAre(6000));
    EXPECT_EQ(arena.Simulation.Result(), CompletedState::TieGame);
    // This is 6001 ticks of 171,798,691 raw units, 1/25 second rounded down, and therefore a
    // little under 240.04 seconds.
    EXPECT_EQ(arena.Simulation.TimeElapsed().Raw, 1'030'963'944'691);
}

TEST(GameSimulation, TheFirstMainNexusToFallLoses) {
    // When both fall in one tick the order of the kills does not count: in the last case 3 is
    // killed first, yet TOP wins.
    const struct {
        std::vector<int> fallen;
        CompletedState result;
    } cases[] = {{{0}, CompletedState::TopWin}, {{3}, CompletedState::BottomWin}, {{3, 0}, CompletedState::TopWin}};
    for (const auto& [fallen, result] : cases) {
        Arena arena;
        const auto& completions = arena.TicksOf(arena.Simulation.GameSimulationCompleted);
        for (const int id : fallen) Kill(arena.Entity(id));
        arena.Step(2);
        EXPECT_THAT(completions, ElementsAre(0));
        EXPECT_EQ(arena.Simulation.Result(), result);
    }
}

TEST(GameSimulation, FollowsTheClockButDropsPausedTime) {
    // A tick takes 40 ms and the remainder is carried over: 1050 ms make 26 ticks with 10 ms left.
    // The paused second is dropped but not those 10 ms, so another 30 ms complete tick 26.
    const struct {
        std::chrono::milliseconds passed;
        bool isPaused;
        int lastTick;
    } steps[] = {{39ms, false, -1}, {1ms, false, 0}, {1010ms, false, 25}, {1000ms, true, 25}, {30ms, false, 26}};
    Arena arena;
    for (const auto& [passed, isPaused, lastTick] : steps) {
        arena.Time.Advance(passed);
        arena.Simulation.UpdateSimulation(isPaused);
        EXPECT_EQ(arena.Simulation.LastSimulatedGameTickIndex(), lastTick);
    }
}

TEST(GameSimulation, RecordsOnlyTheInputsThatTookEffect) {
    const GameInput tap = GameInput::EntityTapInput(BOTTOM, 1);
    // Slots without a card and the side values 2 and 3 are ignored without an error, while other
    // refusals log one. The count takes inputs from the front, so the accepted ones must come
    // first in each case.
    const struct {
        std::vector<GameInput> inputs;
        size_t recorded;
        std::string error;
    } cases[] = {
        {{Summon(1), tap}, 2, ""},
        {{Summon(0), Summon(0)},
         1,
         "Tried to summon entity when EntityRep is already referencing a GameEntity. Continuing."},
        {{Summon(0), Summon(1)}, 1, "Failed to activate entity with EIT: c_Heal, Side: BOTTOM, MemberIndex: 1"},
        {{tap}, 0, "Tried to tap entity when EntityRep is not referencing a GameEntity. Continuing"},
        {{Summon(0), GameInput::EntityTapInput(BOTTOM, 0)}, 1, "Tried to tap a non-tappable GameEntity. Continuing."},
        {{Summon(1), tap, tap}, 2, "Failed to tap entity with EIT: c_Heal, Side: BOTTOM, MemberIndex: 1"},
        {{Summon(2), Summon(15), Summon(0, GameSide{2}), Summon(0, GameSide{3})}, 0, ""},
        {{GameInput(2)}, 1, ""},
    };
    for (const auto& [inputs, recorded, error] : cases) {
        const CapturedLog log;
        Arena arena({.Seconds = 9, .BotTeam = TeamOf({EIT::t_Yurra, EIT::c_Heal}), .TopTeam = TeamOf({EIT::t_Duke})});
        for (const GameInput input : inputs) arena.Simulation.AddInputToProcess(input);
        arena.Step();

        std::vector<GameTick> expected;
        // A tick without accepted inputs leaves no entry at all.
        if (recorded > 0) expected.push_back({0, {inputs.begin(), inputs.begin() + std::ptrdiff_t(recorded)}});
        EXPECT_TRUE(std::ranges::equal(arena.Simulation.GetAllSimulatedGameTicks(), expected)) << error;
        EXPECT_EQ(log.Errors, error.empty() ? std::vector<std::string>() : std::vector{error});
    }
}

TEST(GameSimulation, ACardComesBackWhenItsEntityIsGoneAndReusesIt) {
    Arena arena({.Seconds = 60, .BotTeam = TeamOf({EIT::c_Power})});
    const EntityRep& card = *arena.Team(BOTTOM).TryGetEntityRep(0);
    const auto& created = arena.TicksOf(arena.Simulation.EntityManager().NewEntityCreated);
    const auto& returned = arena.TicksOf(card.Deactivated);

    for (const GameInput input : {Summon(0), GameInput::EntityTapInput(BOTTOM, 0), Summon(0)}) {
        arena.Simulation.AddInputToProcess(input);
        arena.Step();
    }
    // The last summon creates nothing: it wakes the entity that the first one made and the tap
    // sent back.
    EXPECT_THAT(created, ElementsAre(0));
    EXPECT_THAT(returned, ElementsAre(1));
    EXPECT_EQ(card.Entity(), &arena.Entity(6));
    // Elixir starts at 6. Two summons at 2 each leave 2, and each of the three ticks adds about
    // 1/75.
    EXPECT_EQ(arena.Team(BOTTOM).ElixirAmount(), F64(2) + F64::FromRaw(3 * 57'266'230));
}

TEST(ActiveTeam, ElixirFillsUpToTen) {
    Arena arena({.Seconds = 60, .TopTeam = TeamOf({EIT::t_Ark})});
    const ActiveTeam& team = arena.Team(TOP);
    bool isAffordable = false;
    const Subscription watching =
        team.TryGetEntityRep(0)->CooldownChanged.Subscribe([&](F64, bool enough) { isAffordable = enough; });

    // Each tick adds 1/75 rounded down, so 225 ticks from 6 end just short of 9, the price of
    // t_Ark, and tick 226 reaches it. In the same way 10 takes 301 ticks and not 300.
    EXPECT_EQ(arena.StepUntil([&] { return isAffordable; }), 226);
    EXPECT_EQ(arena.StepUntil([&] { return team.ElixirAmount() == 10; }), 301 - 226);
    arena.Step();
    EXPECT_EQ(team.ElixirAmount(), F64(10));
}

TEST(ActiveTeam, AProxyKeepsTheFirstCardRevealedAndNeedsNoElixir) {
    ActiveTeam proxy(TeamSetup::Proxy());
    proxy.SetEntity(3, EIT::t_Ark, 4, 1);
    proxy.SetEntity(3, EIT::t_Bayu, 0, 0);
    EXPECT_EQ(proxy.TryGetEntityRep(3)->Level, 4);
    EXPECT_TRUE(proxy.TryActivateEntity(3));
    // The price of 9 is still charged to a proxy, so its amount goes below zero: 6 - 9.
    EXPECT_EQ(proxy.ElixirAmount(), F64(-3));

    const EntityItemInstance owned[] = {{.EntityItemType = EIT::t_Ark, .Level = 2}};
    ActiveTeam own(TeamSetup::FromTeam({{EIT::t_Bayu, 0}, {EIT::t_Ark, 1}}, owned));
    // Only a proxy takes revealed cards. Slot 0 stays empty here because t_Bayu is not owned, and
    // slot 1 has its level from the owned card.
    own.SetEntity(0, EIT::t_Bayu, 0, 0);
    EXPECT_EQ(own.TryGetEntityRep(0), nullptr);
    EXPECT_EQ(own.TryGetEntityRep(1)->Level, 2);
    EXPECT_FALSE(own.TryActivateEntity(1));
}

TEST(GameTimelineManager, FiresInOrderOnTheTickOfItsSecond) {
    using enum TimelineEventType;
    const CapturedLog log;
    // Events are taken strictly in list order: the first SpeedUp is due in second 0 but stands
    // behind an event of second 1, so it waits until tick 25.
    Arena arena({.Seconds = 9,
                 .TimelineEvents = {{AllHeal, F64(1), 0},
                                    {ElixirUp_2x, F64(7), 1},
                                    {SpeedUp, F64(2), 0},
                                    {SpeedUp, F64(2), 1},
                                    {SpeedUp, F64(2), 1}}});
    const auto& fired = arena.TicksOf(arena.Simulation.GameTimelineManager().GameTimelineEventActivated);
    const GameEntity& flier = arena.Place(TE::Bayu, BOTTOM, {0, -5}, F64Vec2::Up);
    arena.Step(27);

    EXPECT_THAT(fired, ElementsAre(0, 25, 25, 25, 25));
    EXPECT_THAT(log.Errors, ElementsAre("TimelineEvent not implemented: AllHeal"));
    // The doubled rate starts one tick after its event: of 27 ticks, 26 add the plain amount and
    // the last adds twice that.
    EXPECT_EQ(arena.Team(TOP).ElixirAmount(), F64(6) + F64::FromRaw(26LL * 57'266'230 + 114'532'460));
    EXPECT_TRUE(IsNear(flier.Transform.CurrentVelocity(), 0, 5 * 2 * 2));
}

TEST(MatchDigest, NoticesEveryPartOfTheState) {
    // Each change is applied to a fresh match, and the first changes nothing. Two equal digests
    // would make the set too small. The two continuous effects differ in a single argument.
    const std::function<void(Arena&)> changes[] = {
        [](Arena&) {},
        [](Arena& arena) { arena.Team(TOP).UpdateElixir(DeltaTime); },
        [](Arena& arena) { arena.Entity(5).Transform.ForcePosition({}); },
        [](Arena& arena) { arena.Entity(5).Status.ApplyEffect(ImmediateEffect::Damage(F64(1))); },
        [](Arena& arena) { arena.Entity(5).Status.ApplyEffect(ContinuousEffect({}, 1, F64(1), FionaCakeEffect{1})); },
        [](Arena& arena) { arena.Entity(5).Status.ApplyEffect(ContinuousEffect({}, 1, F64(2), FionaCakeEffect{1})); },
        [](Arena& arena) { arena.Place(FE::FionaCake, TOP, {}); },
    };
    std::set<uint64_t> digests;
    for (const auto& change : changes) {
        Arena arena;
        const MatchDigest digest(arena.Simulation);
        change(arena);
        arena.Step();
        digests.insert(digest.Value());
    }
    EXPECT_EQ(digests.size(), std::size(changes));
}

} // namespace

} // namespace vexa
