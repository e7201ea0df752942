/*
 * Merges a client's wishes for its profile into the stored player field by field. A wish that
 * fails its own test is dropped without an error and the others still count, so the answer is read
 * back from the player to show which ones held.
 */
#include "local-services/backend/ProfileEdits.h"

#include "shared/player/DisplayName.h"

#include <algorithm>

namespace vexa::services {

SaveProfileResultPiece ApplyProfileEdits(Player& player, EditableProfile wanted) {
    FlatGetDataResult& data = player.Data;

    if (wanted.Teams.size() == C::TeamCount) {
        for (Team& team : wanted.Teams) team.Verify(data.EntityItems);
        data.Teams = std::move(wanted.Teams);
    }
    if (wanted.TeamIndex >= 0 && wanted.TeamIndex < C::TeamCount)
        data.TeamIndex = static_cast<uint8_t>(wanted.TeamIndex);
    if (std::ranges::count(data.ProfilePictureIds, wanted.ProfilePictureId) > 0) {
        data.ProfilePictureId = wanted.ProfilePictureId;
    }
    if (IsAllowedDisplayName(wanted.DisplayName)) data.DisplayName = std::move(wanted.DisplayName);
    // A tutorial once played stays played, and the player can only have been told of matches that there were.
    if (wanted.TutorialFinished.value_or(false)) data.TutorialFinished = true;
    if (const auto told = wanted.ToldMatchesEndedForNothing) {
        // With 2 told and 5 ended, a wish of 9 becomes 5 and a wish of 1 stays at 2, so the count
        // does not go back.
        data.ToldMatchesEndedForNothing =
            std::clamp(*told, data.ToldMatchesEndedForNothing, data.MatchesEndedForNothing);
    }

    return {{data.Teams, data.TeamIndex, data.ProfilePictureId, player.DisplayName(), data.TutorialFinished,
             data.ToldMatchesEndedForNothing}};
}

} // namespace vexa::services
