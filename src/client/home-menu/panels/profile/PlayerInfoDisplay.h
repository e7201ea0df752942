#pragma once

#include "client/home-menu/panels/players/PlayerDisplayRepMode.h"
#include "client/home-menu/panels/profile/PlayerInfoLayout.h"

namespace vexa {

enum class ManageFriendType : uint8_t;
struct HomeMenuContext;
struct PlayerProfileSnapshot;

/// The player's own profile, whose name and picture can be changed, or another player's with the friend actions.
class PlayerInfoDisplay final : public Component {
public:
    PlayerInfoDisplay(Node& node, HomeMenuContext& menu);

    /// Shows the player's own.
    void SetPlayerDataInfo();
    /// Shows dashes until the profile has been fetched.
    void SetPlayerInfo(PlayerDisplayRepMode mode, const std::string& entityId);

private:
    void SetPlayerInfo(const PlayerProfileSnapshot& player) const;
    void SetEmptyInfo(const std::string& entityId) const;
    void SetNameProfilePicEditState(bool canEdit) const;
    void SetButtonData(PlayerDisplayRepMode mode);
    void ManageFriend(ManageFriendType type);

    void OnNameInputSubmitted(const std::string& name) const;
    void OnPlayerProfileSnapshotAdded(const PlayerProfileSnapshot& player);

    HomeMenuContext& _menu;
    PlayerInfoLayout _layout;
    std::string _currentDisplayedEntityId;
    /// None for the player's own profile.
    std::optional<PlayerDisplayRepMode> _currentMode;
};

} // namespace vexa
