#pragma once

#include "client/data/calls/LoadResult.h"

namespace vexa {

struct DataContext;

namespace DataManager {

/// Fetches the player's data, once, after the login, and spreads it over the holders. A failure leaves them as they
/// were. Road rewards that cannot be had are no failure: the roads are empty then.
Task<LoadResult<>> InitializePlayerData(DataContext& context);

/// Whether the loaded player's own data shows that the tutorial is behind them: the services' note that it was
/// played, a networked match kept on this device or still running, trophies, wins, experience or pass points. A new
/// player's shows none.
bool ShowsPlayBeyondTheTutorial(const DataContext& context);

} // namespace DataManager

} // namespace vexa
