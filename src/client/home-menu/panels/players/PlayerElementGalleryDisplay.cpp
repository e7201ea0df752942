/*
 * Lists friends, suggestions, invitations or the trophy ranking in one gallery. SetMode picks the
 * source, RowsOf turns its records into rows, and PanelList shows them or a notice. Opening the
 * list requests fresh data, and the events bound in the constructor refill the rows when it
 * arrives. _currentMode links these steps: it decides which events matter and which profile a tap
 * opens.
 */
#include "client/home-menu/panels/players/PlayerElementGalleryDisplay.h"

#include "client/data/DataContext.h"

namespace vexa {
namespace {

using Row = PlayerElementDisplay::Item;
using Mode = PlayerDisplayRepMode;

constexpr float Spacing = 2;

constexpr EmptyListNotice NoFriends{"nav_friends", "No friends yet", "Find someone under Suggest and invite them."};
constexpr EmptyListNotice NoRequests{"icon_add_friend", "No requests", "Players who invite you will wait here."};
constexpr EmptyListNotice NoSuggestions{"icon_search", "Nobody around", "Players who were here lately will be listed."};
constexpr EmptyListNotice NoRanking{"nav_ranking", "No ranking yet", "Win a match to put your name on the board."};
// For players whose ids are known but whose profiles have not come yet.
constexpr EmptyListNotice NoProfiles{"icon_search", "Looking them up...", "They appear as soon as the server answers."};

std::vector<Row> RowsOf(const std::vector<PlayerProfileSnapshot>& players, Mode mode) {
    std::vector<Row> rows;
    for (const PlayerProfileSnapshot& player : players) {
        rows.push_back({player.EntityId, player.DisplayName, player.ProfilePictureId, player.CurrentTrophies});
        // Login times are for friends only. The NeverLoggedIn marker is left out, as it would
        // otherwise be shown as a real time.
        if (mode == Mode::Friend && player.LastLoginTime != PlayerProfileSnapshot::NeverLoggedIn) {
            rows.back().LastLoginTime = player.LastLoginTime;
        }
    }
    return rows;
}

std::vector<Row> RowsOf(const std::vector<ScoreRankingInfo>& players, Mode mode) {
    std::vector<Row> rows;
    for (const ScoreRankingInfo& player : players) {
        rows.push_back({player.EntityId, player.DisplayName, player.ProfilePictureId, player.TrophyCount});
        // The ranking shows the score that the board is sorted under in place of the trophy count;
        // suggestions keep the count and have no rank.
        if (mode == Mode::Trophy) {
            rows.back().Ranking = player.Ranking;
            rows.back().Trophies = player.Score;
        }
    }
    return rows;
}

PanelMode ProfileModeOf(Mode mode) {
    switch (mode) {
    case Mode::Friend: return PanelMode::FriendPlayerInfo;
    case Mode::Suggestion: return PanelMode::SuggestionPlayerInfo;
    case Mode::Invitation: return PanelMode::InvitationPlayerInfo;
    // Leaves the switch for the return below, which also covers a value outside the cases.
    case Mode::Trophy: break;
    }
    return PanelMode::TrophyPlayerInfo;
}

} // namespace

PlayerElementGalleryDisplay::PlayerElementGalleryDisplay(Node& node, HomeMenuContext& menu)
    : PanelList(node, menu, Spacing) {
    // One event feeds two modes, so it is bound once for each; at most one of the two handlers
    // passes the mode check.
    RefreshOn(menu.Data.Friends.FriendAndInvitationProfilesInitialized, Mode::Friend);
    RefreshOn(menu.Data.Friends.FriendAndInvitationProfilesInitialized, Mode::Invitation);
    RefreshOn(menu.Data.Statistics.SuggestionListUpdated, Mode::Suggestion);
    RefreshOn(menu.Data.Statistics.TrophyListUpdated, Mode::Trophy);
}

void PlayerElementGalleryDisplay::ShowFriends() {
    // Each tab carries its own mode by value, as the button outlives this call.
    const auto tab = [this](std::string text, Mode mode) -> PanelButtonData {
        return {[this, mode] { SetMode(mode); }, std::move(text), GlobalColorIndex::Blue1, GlobalColorIndex::Filler};
    };

    SetMode(Mode::Friend);
    Menu().Navigation.SetPanelButtonsProxy(
        {tab("Friends", Mode::Friend), tab("Suggest", Mode::Suggestion), tab("Requests", Mode::Invitation)});
}

void PlayerElementGalleryDisplay::ShowRanking() {
    SetMode(Mode::Trophy);
    Menu().Navigation.SetPanelButtonsProxy({});
}

// The rows already held can be shown at once; the answers to these requests arrive through the
// events.
void PlayerElementGalleryDisplay::ManualEnable() {
    PanelList::ManualEnable();

    DataContext& data = Menu().Data;
    data.Tasks.Start(data.Friends.InitializeFriendsAndInvitations());
    Menu().Actions.GetSuggestedFriendList();
    Menu().Actions.GetTrophyRankingList();
}

void PlayerElementGalleryDisplay::OnClicked(const Item& player) {
    Menu().Kit.AudioPlayer.PlaySound(ClipType::Click);
    // The mode goes along so that the profile opens in the form that suits the list it came from.
    Menu().Navigation.PlayerInfoAddonPanel(ProfileModeOf(_currentMode), player.EntityId);
}

void PlayerElementGalleryDisplay::SetMode(Mode mode) {
    const FriendManager& friends = Menu().Data.Friends;
    const StatisticManager& boards = Menu().Data.Statistics;

    // Set before the rows are shown, since taps and refreshes go by it.
    _currentMode = mode;
    switch (mode) {
    case Mode::Friend:
        // The ids tell an empty list from a late one: with three ids and no profiles yet the
        // notice is NoProfiles, with no ids it is NoFriends.
        return ShowItems(RowsOf(friends.Friends(), mode), friends.FriendIds.empty() ? NoFriends : NoProfiles);
    case Mode::Invitation:
        return ShowItems(RowsOf(friends.Invitations(), mode), friends.InvitationIds.empty() ? NoRequests : NoProfiles);
    // No ids are kept apart from these records, so an empty list has a single notice, even while a
    // request is running.
    case Mode::Suggestion: return ShowItems(RowsOf(boards.Suggestions, mode), NoSuggestions);
    case Mode::Trophy: return ShowItems(RowsOf(boards.TrophyRanking, mode), NoRanking);
    }
}

void PlayerElementGalleryDisplay::RefreshOn(Event<>& updated, Mode mode) {
    Listen(updated, [this, mode] {
        // Updates for a closed list or another tab are dropped; SetMode reads the data again when
        // that tab is opened.
        if (IsLive() && mode == _currentMode) SetMode(mode);
    });
}

} // namespace vexa
