#pragma once

#include "client/home-menu/stats/StatsLayout.h"
#include "shared/records/EIT.h"

namespace vexa {

class FullBodyEntityDisplay;
class GameplayPreviewDisplay;
class SelectedEntityItemManager;
class SkinButtonCollectionDisplay;
class StatAnimationManager;
struct EntityItemInstance;
struct HomeMenuContext;

/// The stats screen: one card in detail, with its skins, its upgrade and its preview. It also tells the large figure
/// whom to show, so it is built after the figure and the selection.
class StatsDisplay final : public Component {
public:
    StatsDisplay(Node& node, HomeMenuContext& menu);

    GameplayPreviewDisplay& Preview() const { return _gameplayPreviewDisplay; }

    /// Shows a seat's card. The player can step through the seats, and a skin is kept.
    void EnableTeamMemberMode(int teamIndex);
    /// Shows any owned card until the screen is left. A skin is only tried on.
    void EnableNonMemberMode(EIT eit);

    /// Asks the player to confirm the upgrade of the card that is shown.
    void InitializeUpgradeProcess();

private:
    bool IsTeamMemberMode() const { return _overrideDisplayEntity == EIT::Null; }
    /// Null only while the team is empty.
    const EntityItemInstance* ShownCard() const;

    void OnCanvasStateChanged(bool isOn);
    void Redraw();
    /// Everything but the figure, which keeps its skin.
    void ShowCardFacts();
    void ShowUpgradeButton(const EntityItemInstance& card) const;
    void SetSkin(uint8_t skinIndex);
    void TurnOnPreviewDisplay();
    void PlayUpgradeAnimation();
    void SetButtonStatesForUpgradeAnimation(bool areOn) const;

    HomeMenuContext& _menu;
    SelectedEntityItemManager& _selectedEntityItemManager;
    FullBodyEntityDisplay& _figure;
    StatsLayout _layout;
    StatAnimationManager& _animationManager;
    SkinButtonCollectionDisplay& _skinButtons;
    GameplayPreviewDisplay& _gameplayPreviewDisplay;
    EIT _overrideDisplayEntity = EIT::Null;
};

} // namespace vexa
