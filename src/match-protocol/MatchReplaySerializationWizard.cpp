/*
 * Flattens a simulated match into plain history entries, and rebuilds from an entry the setup and
 * inputs needed to play it again. No positions or other states are stored, so a replay relies on
 * the simulation giving the same course for the same seed, teams, events and inputs. Teams are
 * stored as the player's and the enemy's, while a simulation is set up with bottom and top;
 * `PlayerSide` links the two views.
 */
#include "match-protocol/MatchReplaySerializationWizard.h"

#include "simulation/teams/ActiveTeamManager.h"

namespace vexa::MatchReplaySerializationWizard {
namespace {

std::vector<TimelineEventEntry> TimelineEventsToEntry(std::span<const TimelineEvent> events) {
    std::vector<TimelineEventEntry> entries;
    for (const TimelineEvent& event : events) {
        entries.push_back({static_cast<uint8_t>(event.Type), event.Magnitude.Raw, event.AtSeconds});
    }
    return entries;
}

std::vector<TeamMemberEntry> ActiveTeamToEntry(const ActiveTeam& team) {
    // Starts with one default entry for each slot, so that an entry's index is its slot even when
    // others are missing.
    std::vector<TeamMemberEntry> entries(C::TeamMemberCount);
    for (int slot = 0; slot < C::TeamMemberCount; ++slot) {
        // A slot for which the team has no representation yet keeps its default entry.
        if (const EntityRep* rep = team.TryGetEntityRep(slot)) {
            entries[slot] = {rep->EntityItemType, static_cast<uint8_t>(rep->Level), static_cast<uint8_t>(rep->Skin)};
        }
    }
    return entries;
}

// Packs each input into one number; `TicksOf` builds the inputs again from these numbers, in the
// same order.
std::vector<uint32_t> GameInputToProxy(std::span<const GameInput> inputs) {
    std::vector<uint32_t> packed;
    for (const GameInput input : inputs) packed.push_back(input.CompressedInput());
    return packed;
}

std::vector<GameTickEntry> GameTicksToEntry(std::span<const GameTick> ticks) {
    std::vector<GameTickEntry> entries;
    for (const GameTick& tick : ticks) {
        entries.push_back({static_cast<uint16_t>(tick.GameTickIndex), GameInputToProxy(tick.Inputs)});
    }
    return entries;
}

} // namespace

void AddMatchReplayToMatchHistory(MatchHistoryEntry& matchHistory, GameSide side, CompletedState winnerSide,
                                  std::string enemyDisplayName, int enemyTrophies,
                                  ProfilePictureId enemyProfilePictureId, const IExternalSimulationPanel& simulation) {
    const ActiveTeamManager& teams = simulation.ActiveTeamManager();
    auto& matches = matchHistory.Matches;
    // `WinnerSide` holds the outcome by side, not as a win or loss of this player, so it must be
    // read together with `PlayerSide`.
    matches.push_back({
        .PlayerSide = static_cast<uint8_t>(side),
        .WinnerSide = static_cast<uint8_t>(winnerSide),
        .Seconds = static_cast<uint16_t>(simulation.GameDurationInSeconds()),
        .Seed = simulation.RandomSeed(),
        .TimelineEvents = TimelineEventsToEntry(simulation.TimelineEvents()),
        .EnemyDisplayName = std::move(enemyDisplayName),
        .EnemyTrophies = enemyTrophies,
        .EnemyProfilePictureId = enemyProfilePictureId,
        .PlayerTeam = ActiveTeamToEntry(teams.GetActiveTeam(side)),
        .EnemyTeam = ActiveTeamToEntry(teams.GetActiveTeam(OppositeSide(side))),
        .GameTicks = GameTicksToEntry(simulation.GetAllSimulatedGameTicks()),
    });
    // The new match stands at the back and is therefore always kept. With 16 replays the first one
    // goes; a history that already held 20 has 21 now and loses its first six.
    if (matches.size() > MaxKeptReplays) matches.erase(matches.begin(), matches.end() - MaxKeptReplays);
}

GameSimulationInitializationArgs SetupOf(const MatchReplayEntry& replay) {
    GameSimulationInitializationArgs args{.Seconds = replay.Seconds,
                                          .Seed = replay.Seed,
                                          .BotTeam = TeamSetup::FromEntries(replay.PlayerTeam),
                                          .TopTeam = TeamSetup::FromEntries(replay.EnemyTeam)};
    // The player's team was put at the bottom above. For a player who was at the top the two
    // change places, so the enemy's team starts at the bottom, as it did in the match.
    if (IsTop(NumToSide(replay.PlayerSide))) std::swap(args.BotTeam, args.TopTeam);

    // Undoes `TimelineEventsToEntry`; the magnitude goes back from its raw bits without rounding.
    for (const TimelineEventEntry& entry : replay.TimelineEvents) {
        args.TimelineEvents.push_back({.Type = static_cast<TimelineEventType>(entry.TimelineEventType),
                                       .Magnitude = F64::FromRaw(entry.Magnitude),
                                       .AtSeconds = entry.AtSeconds});
    }
    return args;
}

std::vector<GameTick> TicksOf(const MatchReplayEntry& replay) {
    std::vector<GameTick> ticks;
    for (const GameTickEntry& entry : replay.GameTicks) {
        // The range constructor makes one `GameInput` from each packed number, which undoes
        // `GameInputToProxy`.
        ticks.push_back({entry.GameTickIndex, std::vector<GameInput>(entry.Inputs.begin(), entry.Inputs.end())});
    }
    return ticks;
}

} // namespace vexa::MatchReplaySerializationWizard
