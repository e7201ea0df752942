/*
 * Describes at compile time which members of each record go into JSON and under which keys. Each
 * specialisation of JsonFields holds a tuple of key and member pointer pairs, which the JSON code
 * walks for both directions. A member that is not listed is neither written nor read, so a new
 * field needs an entry here too.
 */
#pragma once

#include "shared/functions/DataFunctions.h"
#include "shared/functions/FriendFunctions.h"
#include "shared/functions/TicketFunction.h"

#include <tuple>

// The keys of each record's JSON form. Reading and writing walk the same list, so they cannot disagree.

namespace vexa {

// Pairs a key with a pointer to member, so one list serves any instance of the record, const or
// not.
template <class Member>
struct JsonField {
    const char* Key;
    Member Pointer;
};

template <class Member>
JsonField(const char*, Member) -> JsonField<Member>;

// Declared but not defined, so a type without a specialisation is not taken for a JSON object.
template <class Record>
struct JsonFields;

// The key is the member's own name, so renaming a member changes the JSON as well. Record is the
// alias that JSON_FIELDS sets up, which makes this usable only inside it.
#define FIELD(name)                                                                                                    \
    JsonField {                                                                                                        \
        #name, &Record::name                                                                                           \
    }
// The order of the fields does not show in the text, since nlohmann::json sorts an object's keys.
#define JSON_FIELDS(type, ...)                                                                                         \
    template <>                                                                                                        \
    struct JsonFields<type> {                                                                                          \
        using Record = type;                                                                                           \
        static constexpr auto List = std::make_tuple(__VA_ARGS__);                                                     \
    }

// A result's two error fields are not listed with it: every result has them.
JSON_FIELDS(FunctionResultBase, FIELD(DorvoError), FIELD(PlayFabError));

JSON_FIELDS(TeamMember, FIELD(EntityItemType), FIELD(Skin));
JSON_FIELDS(Team, FIELD(TeamMembers));
JSON_FIELDS(EntityItemInstance, FIELD(EntityItemType), FIELD(Level), FIELD(LevelPoints), FIELD(TimesUsed),
            FIELD(Skins));
JSON_FIELDS(Content, FIELD(Type), FIELD(ContentId), FIELD(SecondaryId), FIELD(Count));
JSON_FIELDS(PlayerProfileSnapshot, FIELD(EntityId), FIELD(DisplayName), FIELD(ProfilePictureId), FIELD(CurrentTrophies),
            FIELD(TeamMembers), FIELD(LastLoginTime), FIELD(TotalWins), FIELD(HighestTrophies),
            FIELD(FavoriteEntityItem), FIELD(EntityItemCount));

// Opening gift 7 is written as {"Type":5,"Val0":0,"Val1":0,"Val2":7}.
JSON_FIELDS(InventoryAction, FIELD(Type), FIELD(Val0), FIELD(Val1), FIELD(Val2));
JSON_FIELDS(InventoryActionRequestPiece, FIELD(InventoryActions), FIELD(RunId), FIELD(FirstActionNumber));
JSON_FIELDS(MarbleCrushResultPointer, FIELD(Index), FIELD(CrushContents));
JSON_FIELDS(InventoryActionResultPiece, FIELD(MarbleCrushResultPointers));
JSON_FIELDS(SaveProfileRequestPiece, FIELD(Teams), FIELD(TeamIndex), FIELD(ProfilePictureId), FIELD(DisplayName),
            FIELD(EntityItemInstancesForTeam), FIELD(TutorialFinished), FIELD(ToldMatchesEndedForNothing));
// The same keys as in the request piece, except EntityItemInstancesForTeam.
JSON_FIELDS(SaveProfileResultPiece, FIELD(Teams), FIELD(TeamIndex), FIELD(ProfilePictureId), FIELD(DisplayName),
            FIELD(TutorialFinished), FIELD(ToldMatchesEndedForNothing));

// The empty argument after the comma makes an empty tuple. The request is then still a JSON
// object, written as {}.
JSON_FIELDS(GetDataRequest, );
// Result is itself text, so the envelope travels as one JSON string and its contents are not
// walked here.
JSON_FIELDS(GetDataResult, FIELD(Result), FIELD(CommunicatorDomain));
// The pieces are records of their own and become nested objects under these keys.
JSON_FIELDS(SaveDataRequest, FIELD(InventoryActionRequestPiece), FIELD(SaveProfileRequestPiece));
JSON_FIELDS(SaveDataResult, FIELD(InventoryActionResultPiece), FIELD(SaveProfileResultPiece));
JSON_FIELDS(RunInventoryActionsRequest, FIELD(InventoryActionRequestPiece));
JSON_FIELDS(RunInventoryActionsResult, FIELD(InventoryActionResultPiece));
// Both flags default to false, so {} asks for neither file.
JSON_FIELDS(GetTitleFilesDataRequest, FIELD(PassRewards), FIELD(TrophyRewards));
JSON_FIELDS(GetTitleFilesDataResult, FIELD(PassRewards), FIELD(TrophyRewards));
// The mode travels as its number, so Accept is written as 1. Reordering ManageFriendType would
// change what is sent.
JSON_FIELDS(ManageFriendsRequest, FIELD(TargetEntityId), FIELD(ManageFriendMode));
JSON_FIELDS(ManageFriendsResult, FIELD(AddedFriend), FIELD(RemovedFriend), FIELD(RemovedInvitation));
JSON_FIELDS(GetProfileSnapshotsRequest, FIELD(EntityIds));
JSON_FIELDS(GetProfileSnapshotsResult, FIELD(Snapshots));

// Listed for the sake of InitialCreateTicketResult, which nests it.
JSON_FIELDS(TicketResponse, FIELD(TicketId), FIELD(Assignment), FIELD(MatchmakingError));
JSON_FIELDS(InitialCreateTicketRequest, FIELD(Mode), FIELD(InventoryActionRequestPiece),
            FIELD(SaveProfileRequestPiece));
JSON_FIELDS(InitialCreateTicketResult, FIELD(TicketResponse), FIELD(InventoryActionResultPiece),
            FIELD(SaveProfileResultPiece));

#undef JSON_FIELDS
#undef FIELD

} // namespace vexa
