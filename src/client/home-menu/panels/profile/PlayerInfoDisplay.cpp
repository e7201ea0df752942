/*
 * Fills one profile panel either from the local player's data or from a snapshot of another
 * player. A snapshot in the cache is shown at once; otherwise dashes stand in while one is
 * requested, and the ProfileSnapshotAdded listener completes the panel. The displayed id and the
 * optional mode are the shared state: they decide whether an arriving snapshot still matters,
 * which tabs it brings and whom a friend action is aimed at.
 */
#include "client/home-menu/panels/profile/PlayerInfoDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "shared/player/DisplayName.h"

namespace vexa {
namespace {

constexpr std::string_view LoadingString = "-";
/// Below the middle, where the list that comes back says that it is empty.
constexpr float InvitationSentHeight = -300;

// Brings the local profile into the same shape as a fetched one, so that a single SetPlayerInfo
// fills the labels for both. The team is copied out, and the card count is the number of entries
// in the inventory.
PlayerProfileSnapshot OwnSnapshot(const DataContext& data) {
    const PlayerProfile& profile = data.Profile;
    const auto& team = profile.CurrentTeam().TeamMembers;
    return {
        .EntityId = profile.EntityId,
        .DisplayName = profile.DisplayName,
        .ProfilePictureId = profile.ProfilePictureId,
        .CurrentTrophies = profile.CurrentTrophies,
        .TeamMembers = {team.begin(), team.end()},
        .TotalWins = profile.TotalWins,
        .HighestTrophies = profile.HighestTrophies,
        .FavoriteEntityItem = profile.FavoriteEntity(),
        .EntityItemCount = static_cast<int>(data.Inventory.EntityItemInstances.size()),
    };
}

} // namespace

PlayerInfoDisplay::PlayerInfoDisplay(Node& node, HomeMenuContext& menu)
    : Component(node), _menu(menu), _layout(BuildPlayerInfoLayout(node, menu.Kit)) {
    Listen(_layout.PictureButton.Clicked, [&menu] {
        menu.Kit.AudioPlayer.PlaySound(ClipType::Click);
        menu.Navigation.ProfilePictureSelectAddonPanel();
    });
    Listen(_layout.Name.Submitted, [this](const std::string& name) { OnNameInputSubmitted(name); });
    Listen(menu.Data.Profiles.ProfileSnapshotAdded,
           [this](const PlayerProfileSnapshot& player) { OnPlayerProfileSnapshotAdded(player); });
}

void PlayerInfoDisplay::SetPlayerDataInfo() {
    // Without a mode, OnPlayerProfileSnapshotAdded ignores every snapshot, so a late answer for a
    // player viewed earlier cannot overwrite the own profile.
    _currentMode.reset();
    _currentDisplayedEntityId = _menu.Data.Profile.EntityId;

    SetNameProfilePicEditState(true);
    SetPlayerInfo(OwnSnapshot(_menu.Data));
    _menu.Navigation.SetPanelButtonsProxy({});
}

void PlayerInfoDisplay::SetPlayerInfo(PlayerDisplayRepMode mode, const std::string& entityId) {
    // Mode and id are stored before anything is requested, because the listener compares the
    // arriving snapshot with them.
    _currentMode = mode;
    _currentDisplayedEntityId = entityId;
    SetNameProfilePicEditState(false);

    if (const PlayerProfileSnapshot* player = _menu.Data.Profiles.TryGetCachedSnapshot(entityId)) {
        SetPlayerInfo(*player);
        SetButtonData(mode);
    } else {
        SetEmptyInfo(entityId);
        // The tabs of the previous profile go away while this one loads; SetButtonData brings the
        // right ones once the snapshot is there.
        _menu.Navigation.SetPanelButtonsProxy({});
        _menu.Actions.GetPlayerProfileSnapshot(entityId);
    }
}

void PlayerInfoDisplay::SetPlayerInfo(const PlayerProfileSnapshot& player) const {
    _layout.Picture.SetSprite(_menu.Kit.ProfilePictures.GetProfilePicture(player.ProfilePictureId));
    _layout.Name.SetText(player.DisplayName);
    _layout.EntityId.SetText(player.EntityId);
    _layout.Trophies.SetNumber(player.CurrentTrophies);
    _layout.WinCount.SetNumber(player.TotalWins);
    _layout.HighestTrophies.SetNumber(player.HighestTrophies);
    _layout.EntitiesUnlocked.SetNumber(player.EntityItemCount);
    _layout.Team.Show(player.TeamMembers);

    // A favorite that is not a card has no name to look up here, so it shows the dash.
    const EIT favorite = player.FavoriteEntityItem;
    _layout.FavoriteEntity.SetText(IsCard(favorite) ? EntityDisplayData::GetData(favorite).DisplayName : LoadingString);
}

void PlayerInfoDisplay::SetEmptyInfo(const std::string& entityId) const {
    // This has to come first: it writes numbers and a picture from a snapshot that has only an id
    // and a name, and the lines below then replace the picture and the four figures.
    SetPlayerInfo({.EntityId = entityId, .DisplayName = std::string(LoadingString)});
    _layout.Picture.SetSprite(_menu.Kit.Headshots.Empty());
    for (Label* figure : {&_layout.Trophies, &_layout.WinCount, &_layout.HighestTrophies, &_layout.EntitiesUnlocked}) {
        figure->SetText(LoadingString);
    }
}

void PlayerInfoDisplay::SetNameProfilePicEditState(bool canEdit) const {
    _layout.PictureButton.SetEnabled(canEdit);
    _layout.Name.SetEnabled(canEdit);
    _layout.EditMarks.SetActive(canEdit);
}

void PlayerInfoDisplay::SetButtonData(PlayerDisplayRepMode mode) {
    using enum ManageFriendType;
    constexpr auto Yes = GlobalColorIndex::Green;
    constexpr auto No = GlobalColorIndex::Red;

    const MenuNavigation& navigation = _menu.Navigation;
    // The tab keeps only the type of action. The player's id is read in ManageFriend at the moment
    // of the click, so it must still be that of the profile on display.
    const auto tab = [this](std::string text, ManageFriendType type, GlobalColorIndex color) -> PanelButtonData {
        return {[this, type] { ManageFriend(type); }, std::move(text), color};
    };
    // Capturing `navigation` by reference binds the callback to the menu's own object and not to
    // the local name, so it stays valid after this method returns, for as long as the menu lives.
    const auto offer = [&navigation](std::vector<PanelButtonData> tabs) {
        navigation.SetPanelButtonsProxy(std::move(tabs), [&navigation] { navigation.FriendPlayerGalleryAddonPanel(); });
    };

    switch (mode) {
    case PlayerDisplayRepMode::Friend: return offer({tab("Remove", Remove, No)});
    case PlayerDisplayRepMode::Suggestion: return offer({tab("Invite", Send, Yes)});
    case PlayerDisplayRepMode::Invitation: return offer({tab("Accept", Accept, Yes), tab("Reject", Reject, No)});
    // A profile reached from the ranking has no friend actions and leads to the ranking, where the
    // other modes lead to the friends gallery.
    case PlayerDisplayRepMode::Trophy:
        return navigation.SetPanelButtonsProxy({}, [&navigation] { navigation.RankingPlayerGalleryAddonPanel(); });
    }
}

void PlayerInfoDisplay::ManageFriend(ManageFriendType type) {
    // The callback may run after the panel has been left. The memo is shown even then, but the
    // gallery opens only if this component is still live.
    _menu.Actions.ManageFriend(type, _currentDisplayedEntityId, [this, type] {
        if (type == ManageFriendType::Send) _menu.Navigation.SetMemoMessage("Invitation sent", InvitationSentHeight);

        // What the tabs offer has been done, and could only fail from now on.
        if (IsLive()) _menu.Navigation.FriendPlayerGalleryAddonPanel();
    });
}

void PlayerInfoDisplay::OnNameInputSubmitted(const std::string& name) const {
    // The backend would keep the old name without a word.
    if (IsAllowedDisplayName(name)) _menu.Data.Profile.SetDisplayName(name);
    // Reading the name back from the profile covers both outcomes: a refused input is replaced by
    // the name that is still stored.
    _layout.Name.SetText(_menu.Data.Profile.DisplayName);
}

void PlayerInfoDisplay::OnPlayerProfileSnapshotAdded(const PlayerProfileSnapshot& player) {
    // By the time that a profile arrives, the tabs may belong to another screen.
    if (!IsLive() || !_currentMode || player.EntityId != _currentDisplayedEntityId) return;

    SetPlayerInfo(player);
    SetButtonData(*_currentMode);
}

} // namespace vexa
