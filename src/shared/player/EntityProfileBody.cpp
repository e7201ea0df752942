/*
 * Turns what the profile service returns about a player, one stored object and a set of
 * statistics, into the flat record that others see. Data that is absent is replaced by defaults,
 * so a player who has stored nothing yet still gets a full snapshot.
 */
#include "shared/player/EntityProfileBody.h"

#include "shared/ParseInteger.h"
#include "shared/TryGetAt.h"
#include "shared/envelope/Envelope.h"
#include "shared/functions/BackendKeys.h"
#include "shared/player/PlayerObjects.h"

namespace vexa {

PlayerProfileSnapshot ResultToSnapshot(const EntityProfileBody& profile,
                                       const std::map<std::string, EntityStatisticValue>& stats) {
    // Gives 0 for a statistic that is missing, has no scores, or whose first score does not parse
    // as an integer.
    const auto score = [&stats](const char* key) {
        const auto stat = stats.find(key);
        return stat == stats.end() || stat->second.Scores.empty() ? 0
                                                                  : ParseInteger(stat->second.Scores[0]).value_or(0);
    };

    const auto stored = profile.Objects.find(PfObjectKeys::Object0);
    // Without a stored object the favorite is the first card rather than `Null`; the other fields
    // keep their defaults.
    const PlayerObject0 object = stored == profile.Objects.end() ? PlayerObject0{.FavoriteEntityItem = FirstCard}
                                                                 : Deserialize<PlayerObject0>(stored->second);
    const Team* team = TryGetAt(object.Teams, object.TeamIndex);
    // When `TeamIndex` points at no team, the default members are shown.
    const auto& members = team ? team->TeamMembers : C::DefaultTeamMembers;
    // A recorded login that is not valid counts as none, and its date is then not converted.
    const bool hasLoggedIn = object.LoginRecent && object.LoginRecent->IsValid();

    return {
        .EntityId = profile.EntityId,
        .DisplayName = profile.DisplayName,
        .ProfilePictureId = object.ProfilePictureId,
        .CurrentTrophies = score(PfStatisticKeys::CurrentTrophiesStat),
        .TeamMembers = {members.begin(), members.end()},
        .LastLoginTime = hasLoggedIn ? object.LoginRecent->DateTime() : PlayerProfileSnapshot::NeverLoggedIn,
        .TotalWins = score(PfStatisticKeys::TotalWinsStat),
        .HighestTrophies = score(PfStatisticKeys::HighestTrophiesStat),
        .FavoriteEntityItem = object.FavoriteEntityItem,
        .EntityItemCount = object.EntityCount,
    };
}

} // namespace vexa
