#pragma once

#include "match-protocol/MatchResult.h"
#include "shared/records/ProfilePictureId.h"
#include "simulation/GameSide.h"

#include <string>

namespace vexa {

class GameSimulation;

/// A simulation has been built and has not begun: the time to subscribe to it.
struct GameReadyArgs {
    vexa::GameSimulation& GameSimulation;
    GameSide PlayerSide = GameSide::BOTTOM;
    std::string EnemyName{};
    int EnemyTrophies = 0;
    ProfilePictureId EnemyProfilePictureId = ProfilePictureId::Yurra_Default;
    /// The player can aim, but no card will ever be launched.
    bool IsReplay = false;
};

struct GameStartedArgs {};

/// The bonuses are in the player's data already.
struct GameEndedArgs {
    vexa::MatchResult MatchResult = MatchResult::Tie;
    int BonusTrophies = 0;
    int BonusPassPoints = 0;
    int BonusCoins = 0;
    /// The server could not keep the match and ended it for nothing: there is no result, and no bonus.
    bool IsCalledOff = false;
};

} // namespace vexa
