/*
 * Fills the signed-in player's profile from loaded data and applies later local changes to it. A
 * portrait, card or skin is checked against the inventory first, and one that is not owned leaves
 * the profile as it was. Changes to the name, portrait or team index raise their event after the
 * field is written, so that listeners read the new value.
 */
#include "client/data/player/PlayerProfile.h"

#include "core/GameLog.h"
#include "shared/economy/Inventory.h"
#include "shared/economy/SaturatingAdd.h"
#include "shared/player/FlatGetDataResult.h"

namespace vexa {

void PlayerProfile::SetPlayerIds(std::string entityId, std::string entityToken, std::string playFabId) {
    EntityId = std::move(entityId);
    EntityToken = std::move(entityToken);
    PlayFabId = std::move(playFabId);
}

void PlayerProfile::InitializeData(const FlatGetDataResult& data) {
    DisplayName = data.DisplayName.value_or("");
    ProfilePictureId = data.ProfilePictureId;
    Teams = data.Teams;
    TeamIndex = data.TeamIndex;
    CurrentTrophies = data.CurrentTrophies;
    HighestTrophies = data.HighestTrophies;
    ExperiencePoints = data.ExperiencePoints;
    TotalWins = static_cast<int>(data.TotalWins);
    PassPoints = data.PassPoints;
    TutorialFinished = data.TutorialFinished;
    MatchesEndedForNothing = data.MatchesEndedForNothing;
    ToldMatchesEndedForNothing = data.ToldMatchesEndedForNothing;
    GameLog::Warning("You might want to pass in the pass id to the GetData result");
}

bool PlayerProfile::HasFinishedTutorial() const {
    return TutorialFinished.value_or(false);
}

void PlayerProfile::MarkTutorialFinished() {
    TutorialFinished = true;
}

int PlayerProfile::UntoldMatchesEndedForNothing() const {
    // A player who was never told counts as told of 0: 5 ended then gives 5, and 5 ended with 3
    // told gives 2. A told count above the ended one gives 0, not a negative number.
    return std::max(0, MatchesEndedForNothing - ToldMatchesEndedForNothing.value_or(0));
}

void PlayerProfile::MarkMatchesEndedForNothingTold() {
    ToldMatchesEndedForNothing = MatchesEndedForNothing;
}

void PlayerProfile::SetDisplayName(std::string name) {
    DisplayName = std::move(name);
    DisplayNameUpdated.Raise();
}

void PlayerProfile::SetProfilePictureId(vexa::ProfilePictureId id) {
    if (!_inventory.OwnsProfilePicture(id)) return;
    ProfilePictureId = id;
    ProfilePictureIdUpdated.Raise();
}

void PlayerProfile::SetTeamIndex(int index) {
    TeamIndex = index;
    TeamIndexChanged.Raise();
}

bool PlayerProfile::SetTeamMemberOfCurrentTeam(int memberIndex, EIT eit) {
    if (eit != EIT::Null && !_inventory.GetEntityItemInstance(eit)) return false;
    // The skin returns to 0 because the old index belonged to the card that sat here before. `at`
    // throws for a seat that does not exist.
    CurrentTeam().TeamMembers.at(memberIndex) = {eit, 0};
    return true;
}

bool PlayerProfile::SetSkinOfTeamMember(int memberIndex, uint8_t skinIndex) {
    TeamMember& member = CurrentTeam().TeamMembers.at(memberIndex);
    const EntityItemInstance* card = _inventory.GetEntityItemInstance(member.EntityItemType);
    if (!card || !card->OwnsSkin(skinIndex)) return false;
    member.Skin = skinIndex;
    return true;
}

EIT PlayerProfile::FavoriteEntity() const {
    const auto& cards = _inventory.EntityItemInstances;
    // With no cards, `max_element` would return the end iterator, which must not be dereferenced.
    return cards.empty() ? EIT::Null
                         : std::ranges::max_element(cards, {}, &EntityItemInstance::TimesUsed)->EntityItemType;
}

void PlayerProfile::ApplyTrophyDelta(int delta) {
    SaturatingAdd(CurrentTrophies, delta);
    // Runs after the addition, and only ever raises the best: from 500 with a best of 520, -30
    // leaves 470 and 520, while +40 leaves 540 and 540.
    HighestTrophies = std::max(HighestTrophies, CurrentTrophies);
}

void PlayerProfile::ApplyPassDelta(int delta) {
    SaturatingAdd(PassPoints, delta);
}

} // namespace vexa
