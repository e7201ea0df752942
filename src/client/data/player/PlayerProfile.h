#pragma once

#include "core/Event.h"
#include "shared/functions/SavePieces.h"

namespace vexa {

struct FlatGetDataResult;
struct Inventory;

/// The signed-in player: name, portrait and teams (see `EditableProfile`), ids and scores. Read the fields freely and
/// change them through the operations. Edits need no saving: the next save finds them by comparison.
class PlayerProfile : public EditableProfile {
public:
    explicit PlayerProfile(const Inventory& inventory)
        : EditableProfile{std::vector<Team>(C::TeamCount)}, _inventory(inventory) {}

    std::string EntityId;
    std::string EntityToken;
    std::string PlayFabId;
    int CurrentTrophies = 0;
    int HighestTrophies = 0;
    int ExperiencePoints = 0;
    int TotalWins = 0;
    int PassPoints = 0;
    /// How many matches that the player had come to have ended for nothing while they were away.
    int MatchesEndedForNothing = 0;

    Event<> DisplayNameUpdated;
    Event<> ProfilePictureIdUpdated;
    Event<> TeamIndexChanged;

    void SetPlayerIds(std::string entityId, std::string entityToken, std::string playFabId);
    void InitializeData(const FlatGetDataResult& data);

    /// The services keep it, so that a device that loses its own note of the tutorial does not send the player
    /// through it again.
    bool HasFinishedTutorial() const;
    void MarkTutorialFinished();

    /// Matches that ended for nothing while the player was away and that they have not been told of yet.
    int UntoldMatchesEndedForNothing() const;
    void MarkMatchesEndedForNothingTold();

    void SetDisplayName(std::string name);
    /// Does nothing for a portrait that is not owned.
    void SetProfilePictureId(vexa::ProfilePictureId id);
    void SetTeamIndex(int index);

    Team& CurrentTeam() { return Teams.at(TeamIndex); }
    const Team& CurrentTeam() const { return Teams.at(TeamIndex); }

    /// Seats a card in its default skin, or empties the seat for `Null`. False for a card that is not owned. It is for
    /// the caller not to seat one card twice.
    bool SetTeamMemberOfCurrentTeam(int memberIndex, EIT eit);
    /// False when the seat's card or that skin of it is not owned.
    bool SetSkinOfTeamMember(int memberIndex, uint8_t skinIndex);

    /// The most used card, the earlier one of equals; `Null` without any.
    EIT FavoriteEntity() const;

    void ApplyTrophyDelta(int delta);
    void ApplyPassDelta(int delta);

private:
    const Inventory& _inventory;
};

} // namespace vexa
