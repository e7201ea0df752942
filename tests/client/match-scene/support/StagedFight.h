#pragma once

#include "tests/client/match-scene/support/MatchSceneDriver.h"

namespace vexa {

/// A full-screen match in which nobody plays, so that entities can be put on the field by hand.
class StagedFight : public MatchSceneDriver {
public:
    /// Runs on until the camera has settled.
    explicit StagedFight(GameSide viewer = GameSide::BOTTOM, EngineSettings settings = {});
    /// A training match instead, for a player who is to aim with this team.
    explicit StagedFight(const std::vector<EIT>& team);

    /// From the side's nexus.
    GameEntity& Launch(EIT card, GameSide side, F64Vec2 direction);

    GameEntity& Place(EntityTypeUnion kind, GameSide side, F64Vec2 position, F64Vec2 direction = {1, 0});

    /// Both sides launch a whole team of eight, and fly until they meet.
    void Crowd();

    /// The carrier of an entity's visual.
    Node& VisualOf(const GameEntity& entity);
};

} // namespace vexa
