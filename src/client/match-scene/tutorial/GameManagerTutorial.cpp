/*
 * Runs a tutorial stage as a local match between the player at the bottom and a scripted bot at
 * the top. The same seed feeds the simulation and the bot, and the match has no timeline events.
 */
#include "client/match-scene/tutorial/GameManagerTutorial.h"

namespace vexa {
namespace {

constexpr int MatchSeconds = 360;
constexpr int NoTrophies = -1;

GameSimulationInitializationArgs TutorialMatch(TutorialStage stage, const TeamSetup& playerTeam, uint32_t seed) {
    return {.Seconds = MatchSeconds,
            .Seed = static_cast<int>(seed),
            .BotTeam = playerTeam,
            .TopTeam = TutorialBot::CreateActiveTeam(stage),
            .TimelineEvents = {}};
}

} // namespace

GameManagerTutorial::GameManagerTutorial(TutorialStage stage, const TeamSetup& playerTeam, const Clock& clock,
                                         uint32_t seed)
    : LocalGameManager(GameSide::BOTTOM, TutorialMatch(stage, playerTeam, seed), clock),
      _bot(_simulation, GameSide::TOP, stage, seed) {
    GameReady.Invoke({_simulation, PlayerSide(), "Tutorial", NoTrophies, ProfilePictureId::Diamond_Default});
}

void GameManagerTutorial::Update() {
    _simulation.UpdateSimulation(false);
    // The bot follows the simulation update, so it decides on the state that this has just left.
    if (IsPlaying()) _bot.Update();
}

} // namespace vexa
