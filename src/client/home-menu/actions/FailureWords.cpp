/*
 * Turns a failed LoadResult into one sentence for the player. SayWhatFailed looks at the PlayFab
 * error first, then at the game's own DorvoError through SayOwnRefusal, and ends with a general
 * sentence when neither gives anything more exact. SayWhatWaits stands apart: it serves an action
 * that is kept for the services, so it takes no error at all. Nothing here logs or changes state.
 */
#include "client/home-menu/actions/FailureWords.h"

namespace vexa {
namespace {

// Several codes share a sentence where the player would see no difference, as with the ways an
// offer can be missing. A code without a case yields an empty view, which SayWhatFailed takes as a
// sign to use its general sentence. The views point to string literals, so they stay valid for the
// whole run.
std::string_view SayOwnRefusal(DorvoError code) {
    switch (code) {
    case DorvoError::InvalidArgument: return "That is no longer there.";
    case DorvoError::InsufficientFunds: return "You cannot afford that yet.";
    case DorvoError::ItemAlreadyPurchased: return "You have it already.";
    case DorvoError::ShopIsExpired: return "This offer has ended.";
    case DorvoError::ItemIdNotFound:
    case DorvoError::ShopTypeError:
    case DorvoError::ShopIndexOutOfRange:
    case DorvoError::StandardStoreIsNull:
    case DorvoError::MarbleShopIndexOutOfRange:
    case DorvoError::MarbleItemNotFoundInShop: return "This offer is no longer in the shop.";
    case DorvoError::MarbleNotFoundInStock:
    case DorvoError::NotEnoughMarbles: return "You have no marbles of this kind left.";
    case DorvoError::NotEnoughPassPoints: return "Earn more pass points to reach this step.";
    case DorvoError::AlreadyUnlocked: return "You have claimed this reward already.";
    case DorvoError::NoPassDetected: return "This reward comes with the Vexa Pass.";
    case DorvoError::TravelerNotFound: return "You do not have this card yet.";
    case DorvoError::InsufficientLevelPoints: return "This card needs more points to level up.";
    case DorvoError::AlreadyMaxLevel: return "This card is at its highest level.";
    case DorvoError::NotEnoughTrophyPoints: return "Win more trophies to reach this step.";
    case DorvoError::GiftIdIsNull:
    case DorvoError::GiftIdDoesNotExistInList: return "This gift has been opened already.";
    case DorvoError::AlreadyInvitedThisPlayer: return "You have invited this player already.";
    case DorvoError::AlreadyFriends: return "You are friends already.";
    case DorvoError::PlayerHasMaxFriends: return "Your list of friends is full.";
    case DorvoError::TargetHasMaxFriends: return "This player's list of friends is full.";
    case DorvoError::PlayerHitsEndMax: return "No more invitations for now.";
    case DorvoError::TargetHitReceiveMax: return "This player has too many invitations.";
    case DorvoError::TargetDidNotSendInvitation:
    case DorvoError::PlayerDidNotReceiveInvitation: return "This invitation is no longer there.";
    case DorvoError::NotFriends: return "You are not friends with this player.";
    case DorvoError::PlayFabIdsAreIdentical: return "That is you.";
    case DorvoError::NameIsProfanity:
    case DorvoError::NameContainsProfanity: return "Please choose another name.";
    case DorvoError::PlayerIsAlreadyMatchmaking: return "You are looking for a match already.";
    default: return {};
    }
}

} // namespace

std::string SayWhatFailed(const LoadResult<>& failure) {
    // Every case in this switch returns, so a result that carries a PlayFab error never gets as
    // far as its DorvoError.
    if (const auto& error = failure.PlayFabError) {
        switch (error->Error) {
        case PlayFabErrorCode::Unknown:
        case PlayFabErrorCode::ConnectionError: return "Lost the connection. Try again.";
        case PlayFabErrorCode::NotAuthenticated:
        case PlayFabErrorCode::EntityTokenInvalid:
        case PlayFabErrorCode::EntityTokenExpired: return "Signed out: close the game and open it again.";
        default: return "That did not work. Try again later.";
        }
    }
    if (failure.DorvoError) {
        // NotEnoughMarbles, for example, comes back as its own sentence and is returned here,
        // while an unlisted code comes back empty and falls through to the last line.
        if (const std::string_view said = SayOwnRefusal(*failure.DorvoError); !said.empty()) return std::string(said);
    }
    // The rest are the services' own faults, which the player can do nothing about but wait.
    return "That did not work. Try again later.";
}

std::string_view SayWhatWaits() {
    return "Saved. It goes through once the game reaches its services.";
}

} // namespace vexa
