/*
 * Runs one server function for one player on a copy loaded at construction. Execute picks the Run
 * overload by the type of the request, the overload changes the copy, and Execute saves it if it
 * then differs from what was loaded. An exception on the way, such as a refusal or the demand for
 * a writer, skips that save. Tickets are kept apart from the player, in a counter that the
 * overloads visit, and their cards are compared with the player's present ones before a client is
 * led back to a match.
 */
#include "local-services/backend/ServerFunctions.h"

#include "core/GameLog.h"
#include "local-services/backend/ActionReplay.h"
#include "local-services/backend/Friendships.h"
#include "local-services/backend/ProfileEdits.h"
#include "local-services/backend/Refusals.h"
#include "local-services/backend/TimedOffers.h"
#include "shared/envelope/Envelope.h"
#include "shared/functions/FunctionJson.h"
#include "shared/rewards/TrophyRoad.h"

namespace vexa::services {
namespace {

/// Enough for a full list of friends and one of invitations.
constexpr size_t MaxSnapshotsPerCall = 256;

PlayerProfileSnapshot SnapshotOf(const Player& player) {
    const auto& members = player.CurrentTeam().TeamMembers;
    return {.EntityId = player.EntityId,
            .DisplayName = player.DisplayName(),
            .ProfilePictureId = player.Data.ProfilePictureId,
            .CurrentTrophies = player.Data.CurrentTrophies,
            .TeamMembers = {members.begin(), members.end()},
            .LastLoginTime = player.LastLogin,
            .TotalWins = static_cast<int32_t>(player.Data.TotalWins),
            .HighestTrophies = player.Data.HighestTrophies,
            .FavoriteEntityItem = player.FavoriteCard(),
            .EntityItemCount = static_cast<int32_t>(player.Data.EntityItems.size())};
}

/// Card levels come from our own store, whatever the client said about them.
PlayerDataChunk ContenderOf(const Player& player) {
    // The card levels taken down here are the ones that HasUpgradedSince later compares with the
    // player's.
    return {.EntityId = player.EntityId,
            .DisplayName = player.DisplayName(),
            .Trophies = player.Data.CurrentTrophies,
            .PassPoints = player.Data.PassPoints,
            .ProfilePictureId = player.Data.ProfilePictureId,
            .PartialEntityItemInstanceList = SelectTeamMemberEntityItems(player.Data.EntityItems, player.CurrentTeam()),
            .Team = player.CurrentTeam()};
}

/// A client plays its own cards at the levels that it has now, and would fall out of step with a match that began
/// with others.
bool HasUpgradedSince(const PlayerDataChunk& earlier, const Player& player) {
    return std::ranges::any_of(earlier.PartialEntityItemInstanceList, [&](const EntityItemInstance& card) {
        // A card at level 4 on the ticket and level 5 now gives true. The found card is used
        // without a test, so each card in the earlier list must still be among the player's items.
        return FindEntityItem(player.Data.EntityItems, card.EntityItemType)->Level != card.Level;
    });
}

} // namespace

// Members are initialised in the order of their declaration, where _player stands before _stored.
// Swapping the two there would copy a player that is not loaded yet, and Execute could no longer
// tell what has changed.
ServerFunctions::ServerFunctions(BackendContext& context, StoreConnection connection, TicketCounter& tickets,
                                 const std::string& entityId, std::string ownAddress)
    : _context(context),
      _connection(connection),
      _tickets(tickets),
      _player(connection.Players.Load(entityId)),
      _stored(_player),
      _ownAddress(std::move(ownAddress)) {}

bool ServerFunctions::GetDataWrites(const BackendContext& context, const Player& player) {
    // A player who has never had offers has a shop to be made, which cannot wait.
    if (!player.Data.StandardStore) return true;
    // This comes after the test for a missing shop, so a player without one is written even while
    // the store is failing, and before the tests below, which can both wait.
    if (context.IsFailingToWrite()) return false;
    // With a last login at 12:00:30, a call at 12:01:10 does not write for the login's sake, but
    // one at 12:01:30 does, since exactly one minute counts as due.
    return context.Now() - player.LastLogin >= LastLoginPrecision || AreTimedOffersDue(context, player.Data);
}

std::string ServerFunctions::Execute(const PreparedCall& call) {
    // Set before the visit, because the overloads that replay actions pass it on.
    _callerAddress = call.PeerAddress();
    // The JSON is made before the player is saved but returned only afterwards, so a save that
    // throws leaves the caller without a result. The comparison below looks at LastLogin and Data
    // alone: a change to another member of the player would not cause a save by itself.
    std::string result = std::visit([&](const auto& request) { return ToJson(Run(request)); }, call.Parameter());
    // A call that changes nothing writes nothing, and is answered however the disk is.
    if (_player.LastLogin != _stored.LastLogin || _player.Data != _stored.Data) {
        // What runs on a reader has changed nothing, or it would have gone to the writer.
        RequireWriter();
        _context.Players.Save(_player);
    }
    return result;
}

GetDataResult ServerFunctions::Run(const GetDataRequest&) {
    if (GetDataWrites(_context, _player)) {
        RequireWriter();
        // Moved only in this branch. Setting it at every call would make the player differ from
        // the stored one each time, and no GetData could be answered on a reader.
        _player.LastLogin = _context.Now();
        RenewTimedOffers(_context, _player.Data);
    }

    // A copy, because the fields filled in below belong to the title or are worked out for the
    // answer. Put into _player.Data, they could make Execute see a change and save it.
    FlatGetDataResult data = _player.Data;
    data.MarbleShop = _context.Title.Shops.MarbleShop;
    data.CoinShop = _context.Title.Shops.CoinShop;
    data.PassShop = _context.Title.Shops.PassShop;
    data.FavoriteEntityItem = _player.FavoriteCard();
    data.EntityCount = static_cast<uint16_t>(data.EntityItems.size());
    data.LastPassRewardUploadTime = data.LastTrophyRewardUploadTime = FlatDate::From(_context.TitleUploadTime);
    _tickets.Visit([&](const TicketOffice& tickets) {
        const Ticket* ticket = tickets.FindOpen(_player.EntityId);
        // A ticket made before an upgrade is left out of the answer, so the client is not sent
        // into a match that holds its cards at other levels.
        if (ticket && !HasUpgradedSince(ticket->Holder, _player)) {
            data.TicketId = ticket->Id;
            data.Assignment = AssignmentOf(*ticket);
        }
    });
    return {.Result = FlatSerialize(data), .CommunicatorDomain = _ownAddress};
}

// The order rests on the braces: initialisers in a braced list are evaluated from left to right,
// so the replay is done with the player before the edits are tested against them.
SaveDataResult ServerFunctions::Run(const SaveDataRequest& request) {
    // Actions first: the profile may use a card, skin or picture that one of them brings.
    return {.InventoryActionResultPiece =
                ReplayActions(_context, _player, request.InventoryActionRequestPiece, _callerAddress),
            .SaveProfileResultPiece = ApplyProfileEdits(_player, request.SaveProfileRequestPiece)};
}

// Each part is filled only if the request asks for it, and the player is left alone, so Execute
// has nothing to save.
GetTitleFilesDataResult ServerFunctions::Run(const GetTitleFilesDataRequest& request) {
    const FlatDate uploaded = FlatDate::From(_context.TitleUploadTime);
    GetTitleFilesDataResult result;
    if (request.PassRewards) result.PassRewards = FlatSerialize(TitlePassData{_context.Title.PassRoad, uploaded});
    if (request.TrophyRewards)
        result.TrophyRewards = FlatSerialize(TitleTrophyData{_context.Title.TrophyRoad, uploaded});
    return result;
}

InitialCreateTicketResult ServerFunctions::Run(const InitialCreateTicketRequest& request) {
    // Saved first, so that the ticket below carries the team and cards as they are after the
    // edits. The refusal below is thrown before Execute saves, so these changes to the player are
    // then not stored either.
    const auto saved = Run(SaveDataRequest{request.InventoryActionRequestPiece, request.SaveProfileRequestPiece});

    // Whoever is in a match already is led back to it.
    const TicketResponse response = _tickets.Visit([&](TicketOffice& tickets) {
        const Ticket* ticket = tickets.FindOpen(_player.EntityId);
        // An open ticket that has no match yet does not hold the caller to its old cards: a new
        // one is issued from the present team. Only a matched ticket is given back as it is, or
        // refused if its cards have been upgraded since.
        if (!ticket || !ticket->MatchedAt) {
            ticket = &tickets.Issue(ContenderOf(_player));
        } else if (HasUpgradedSince(ticket->Holder, _player)) {
            throw FunctionRefused{DorvoError::PlayerIsAlreadyMatchmaking};
        }
        return TicketResponse{ticket->Id, AssignmentOf(*ticket)};
    });
    return {.TicketResponse = response,
            .InventoryActionResultPiece = saved.InventoryActionResultPiece,
            .SaveProfileResultPiece = saved.SaveProfileResultPiece};
}

ManageFriendsResult ServerFunctions::Run(const ManageFriendsRequest& request) {
    auto target = _context.Players.Find(request.TargetEntityId);
    if (!target) throw FunctionRefused{DorvoError::GetTargetPlayerProfileError};

    auto result = ChangeFriendship(request.ManageFriendMode, _player, *target);
    // Execute saves the calling player only, so the other side of the friendship has to be stored
    // here.
    _context.Players.Save(*target);
    return result;
}

GetProfileSnapshotsResult ServerFunctions::Run(const GetProfileSnapshotsRequest& request) {
    // Tested before the store is read: 256 ids pass and 257 are refused as a whole, not cut short.
    if (request.EntityIds.size() > MaxSnapshotsPerCall) throw FunctionRefused{DorvoError::InvalidArgument};

    GetProfileSnapshotsResult result;
    for (const Player& player : _connection.Players.FindEach(request.EntityIds)) {
        result.Snapshots.push_back(SnapshotOf(player));
    }
    return result;
}

RunInventoryActionsResult ServerFunctions::Run(const RunInventoryActionsRequest& request) {
    return {.InventoryActionResultPiece =
                ReplayActions(_context, _player, request.InventoryActionRequestPiece, _callerAddress)};
}

void ServerFunctions::RequireWriter() const {
    if (_connection.IsReader) throw WriterNeeded{};
}

// A ticket without a match time gives no address. A matched one gives the address by which this
// caller reaches the services, not one kept with the ticket.
std::optional<std::string> ServerFunctions::AssignmentOf(const Ticket& ticket) const {
    return ticket.MatchedAt ? std::optional(_ownAddress) : std::nullopt;
}

} // namespace vexa::services
