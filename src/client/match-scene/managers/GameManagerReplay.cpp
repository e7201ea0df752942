#include "client/match-scene/managers/GameManagerReplay.h"

namespace vexa {
namespace {

GameSimulationInitializationArgs SetupOf(const MatchReplayEntry& replay) {
    GameSimulationInitializationArgs args{.Seconds = replay.Seconds,
                                          .Seed = replay.Seed,
                                          .BotTeam = TeamSetup::FromEntries(replay.PlayerTeam),
                                          .TopTeam = TeamSetup::FromEntries(replay.EnemyTeam)};
    if (IsTop(NumToSide(replay.PlayerSide))) std::swap(args.BotTeam, args.TopTeam);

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
        ticks.push_back({entry.GameTickIndex, std::vector<GameInput>(entry.Inputs.begin(), entry.Inputs.end())});
    }
    return ticks;
}

} // namespace

GameManagerReplay::GameManagerReplay(const MatchReplayEntry& replay, const Clock& clock)
    : LocalGameManager(NumToSide(replay.PlayerSide), SetupOf(replay), clock, TicksOf(replay)) {
    GameReady.Invoke({_simulation, PlayerSide(), replay.EnemyDisplayName.value_or("Enemy Name"), replay.EnemyTrophies,
                      replay.EnemyProfilePictureId, /*IsReplay*/ true});
}

} // namespace vexa
