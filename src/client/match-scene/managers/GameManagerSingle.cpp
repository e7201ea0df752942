/*
 * Sets up a training match on this device and steps it together with its bot. One seed goes to the
 * opponent's team, the simulation and the bot, so they must all be given the same value.
 */
#include "client/match-scene/managers/GameManagerSingle.h"

#include "bot/TeamCreator.h"

namespace vexa {
namespace {

constexpr int MatchSeconds = 240;
// Takes effect at second 180 of 240, so it covers the last 60 seconds.
constexpr TimelineEvent DoubleElixir{.Type = TimelineEventType::ElixirUp_2x, .Magnitude = F64(2), .AtSeconds = 180};
constexpr int BotTrophies = 10;

GameSimulationInitializationArgs TrainingMatch(const Team& team, std::span<const EntityItemInstance> cards,
                                               uint32_t seed) {
    const OpposingTeam opponent = TeamCreator::CreateOpposingTeam(team, cards, seed);
    return {.Seconds = MatchSeconds,
            .Seed = static_cast<int>(seed),
            .BotTeam = TeamSetup::FromTeam(team, cards),
            .TopTeam = TeamSetup::FromTeam(opponent.Team, opponent.EntityItemInstances),
            .TimelineEvents = {DoubleElixir}};
}

} // namespace

GameManagerSingle::GameManagerSingle(const Team& team, std::span<const EntityItemInstance> cards, const Clock& clock,
                                     uint32_t seed)
    : LocalGameManager(GameSide::BOTTOM, TrainingMatch(team, cards, seed), clock),
      _bot(_simulation, GameSide::TOP, seed) {
    GameReady.Invoke({_simulation, PlayerSide(), "Training Bot", BotTrophies, ProfilePictureId::Yurra_Default});
}

void GameManagerSingle::Update() {
    _simulation.UpdateSimulation(IsPaused());
    // Asked after the step, so a step that completes the match gives the bot no further move.
    if (IsPlaying()) _bot.Update();
}

} // namespace vexa
