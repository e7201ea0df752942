/*
 * Plays random matches and checks that playing them again from their recorded ticks gives the same
 * course. The first playing records the ticks, a digest after each one and the result. The match
 * is then replayed once from the whole record and once for each side as a client that gets the
 * ticks in bursts. FirstMismatch drives all of these and compares digests as they go, and Soak
 * adds up the outcome over a run of seeds.
 */
#include "tools/vexa-match/Soak.h"

#include "simulation/MatchDigest.h"
#include "simulation/sources/InputReaderGameSimulation.h"
#include "simulation/sources/ReplayReaderGameSimulation.h"
#include "simulation/sources/StreamReaderGameSimulation.h"
#include "tools/vexa-match/RandomMatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace vexa {
namespace {

/// Enough to bring out every length of burst.
constexpr int TicksPerDelivery = 30;

/// Holds a simulation against the first playing, tick by tick, while `step` drives it to its end.
template <class Step>
std::optional<int> FirstMismatch(const PlayedMatch& match, GameSimulation& simulation, Step step) {
    // Digests are indexed by tick, so 500 of them cover ticks 0 to 499.
    const int lastTick = static_cast<int>(match.TickDigests.size()) - 1;
    std::optional<int> mismatch;
    const Subscription comparing = simulation.TimeLeftUpdated.Subscribe([&] {
        const int tick = simulation.LastSimulatedGameTickIndex();
        // The range is tested first, so a playing that outlasts the first one counts as a mismatch
        // instead of reading past the digests. Only the earliest mismatch is kept.
        if (!mismatch && (tick > lastTick || TickDigest(simulation) != match.TickDigests[tick])) mismatch = tick;
    });

    simulation.StartSimulation();
    while (!mismatch && !simulation.IsCompleted()) step();
    if (mismatch) return mismatch;

    // Matching digests do not show that the playing went on long enough: one that stops at tick
    // 450 of 499 agrees up to there, and is reported here with 450. The result and the recorded
    // ticks must agree as well.
    const bool endedAlike = simulation.LastSimulatedGameTickIndex() == lastTick &&
                            simulation.Result() == match.Result &&
                            std::ranges::equal(simulation.GetAllSimulatedGameTicks(), match.Ticks);
    return endedAlike ? std::nullopt : std::optional(simulation.LastSimulatedGameTickIndex());
}

void RevealCards(ActiveTeam& proxy, GameSide side, const TeamSetup& team, const GameTick& tick) {
    // Any input by the side reveals the card in its slot, whatever the kind of input.
    for (const GameInput input : tick.Inputs) {
        if (input.Side() != side) continue;
        const TeamMemberEntry& card = team.Members[input.MemberIndex()];
        proxy.SetEntity(input.MemberIndex(), card.EntityItemType, card.Level, card.Skin);
    }
}

} // namespace

PlayedMatch PlayedMatch::Play(uint64_t seed) {
    RandomMatch players(seed);
    PlayedMatch match{.Args = players.Args()};
    const ManualClock clock;
    InputReaderGameSimulation simulation(match.Args, clock);

    simulation.StartSimulation();
    while (!simulation.IsCompleted()) {
        players.QueueInputs(simulation);
        // Timed around the tick alone, which leaves out drawing the inputs and computing the
        // digest.
        const auto start = std::chrono::steady_clock::now();
        simulation.IncrementSimulation();
        match.TimeSpent += std::chrono::steady_clock::now() - start;
        match.TickDigests.push_back(TickDigest(simulation));
    }

    const std::span<const GameTick> ticks = simulation.GetAllSimulatedGameTicks();
    // Copied, since the span looks into a simulation that is gone once this returns.
    match.Ticks.assign(ticks.begin(), ticks.end());
    match.Result = *simulation.Result();
    for (const auto& entity : simulation.EntityManager().Entities()) match.KindsSeen.insert(entity->EntityTypeUnion);
    return match;
}

std::optional<int> PlayedMatch::MismatchInReplay() const {
    const ManualClock clock;
    ReplayReaderGameSimulation replay(Args, clock, Ticks);
    return FirstMismatch(*this, replay, [&] { replay.IncrementSimulation(); });
}

std::optional<int> PlayedMatch::MismatchInStream(GameSide view) const {
    const GameSide opponent = OppositeSide(view);
    GameSimulationInitializationArgs known = Args;
    // Swaps the opponent's team for a proxy before the client is built, and keeps the real one to
    // reveal from.
    const TeamSetup hiddenTeam = std::exchange(IsTop(opponent) ? known.TopTeam : known.BotTeam, TeamSetup::Proxy());

    const ManualClock clock;
    StreamReaderGameSimulation client(known, clock);
    ActiveTeam& proxy = client.ActiveTeamManager().GetActiveTeam(opponent);
    auto undelivered = Ticks.begin();

    return FirstMismatch(*this, client, [&] {
        // The next burst is handed over only when the client has run out of ticks, so it regularly
        // plays right up to the edge of what it has.
        if (client.CalculateRemainingGameTicks() == 0) {
            const int first = client.LastSimulatedGameTickIndex() + 1;
            const int last = first + TicksPerDelivery - 1;
            // With tick 29 played, the burst covers 30 to 59. The search needs the ticks in
            // ascending order, and stops at their end if the match is over sooner.
            const auto later = std::ranges::upper_bound(Ticks, last, {}, &GameTick::GameTickIndex);
            const std::span<const GameTick> delivery(std::exchange(undelivered, later), later);
            // The cards must be in place before the client plays the ticks that use them.
            for (const GameTick& tick : delivery) RevealCards(proxy, opponent, hiddenTeam, tick);
            client.AddPermittedGameTicks(first, last, delivery);
        }
        client.IncrementSimulation();
    });
}

bool Soak(int matchCount, uint64_t firstSeed, std::ostream& out, std::ostream& errors) {
    int64_t ticks = 0;
    int mismatches = 0;
    uint64_t digest = 0;
    std::set<EntityTypeUnion> kindsSeen;
    std::chrono::nanoseconds timeSpent{};

    for (int index = 0; index < matchCount; ++index) {
        const uint64_t seed = firstSeed + static_cast<uint64_t>(index);
        PlayedMatch match = PlayedMatch::Play(seed);
        ticks += std::ssize(match.TickDigests);
        timeSpent += match.TimeSpent;
        // This moves entries out of the match's set, which is harmless as the playings below do
        // not use it.
        kindsSeen.merge(match.KindsSeen);
        // Covers the first playings only, in order of seed and tick.
        for (const uint64_t tickDigest : match.TickDigests) digest = FoldDigest(digest, tickDigest);

        const auto report = [&](std::string_view playing, std::optional<int> tick) {
            if (!tick) return;
            // Counts playings, not matches, so one seed can add up to three.
            ++mismatches;
            errors << fmt::format("Mismatch in {} of the match with seed {}, at tick {}\n", playing, seed, *tick);
        };
        report("the replay", match.MismatchInReplay());
        report("the bottom side's stream", match.MismatchInStream(GameSide::BOTTOM));
        report("the top side's stream", match.MismatchInStream(GameSide::TOP));
    }

    out << fmt::format(R"({{"matches":{},"ticks":{},"mismatches":{},"kindsSeen":{},"digest":"{}","nsPerTick":{}}})",
                       matchCount, ticks, mismatches, kindsSeen.size(), DigestToString(digest),
                       ticks > 0 ? timeSpent.count() / ticks : 0)
        << '\n';
    return mismatches == 0;
}

} // namespace vexa
