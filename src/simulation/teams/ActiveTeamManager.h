/*
 * Routes calls to the team of a side and refills both teams at one shared pace, so neither gains
 * elixir faster than the other.
 */
#pragma once

#include "simulation/GameSide.h"
#include "simulation/TickRate.h"
#include "simulation/teams/ActiveTeam.h"

namespace vexa {

/// The two teams of a match and the pace at which their elixir fills.
class ActiveTeamManager {
public:
    ActiveTeamManager(const TeamSetup& bottomTeam, const TeamSetup& topTeam) : _bottom(bottomTeam), _top(topTeam) {}

    ActiveTeam& GetActiveTeam(GameSide side) { return IsBottom(side) ? _bottom : _top; }
    const ActiveTeam& GetActiveTeam(GameSide side) const { return IsBottom(side) ? _bottom : _top; }

    void SetProxyTeamMember(GameSide side, int memberIndex, EIT eit, int level, int skin) {
        GetActiveTeam(side).SetEntity(memberIndex, eit, level, skin);
    }

    void SetUpdateTimescale(F64 rate) { _fillTimescale = rate; }

    // Each call adds one tick's worth of time. A timescale of 2 doubles the fill rate to two
    // thirds of an elixir per second, and 0 stops it.
    void Update() {
        _bottom.UpdateElixir(DeltaTime * _fillTimescale);
        _top.UpdateElixir(DeltaTime * _fillTimescale);
    }

private:
    ActiveTeam _bottom;
    ActiveTeam _top;
    F64 _fillTimescale = F64(1);
};

} // namespace vexa
