/*
 * Joins the figure, the card's facts, the skins, the preview and the upgrade into one screen.
 * `ShownCard` decides which card that is: the override if one is set, else the card of the
 * selected seat. A change of either leads to `Redraw`, which gives the figure its card and
 * refreshes the rest through `ShowCardFacts`; coming back to the screen refreshes the rest alone.
 * An upgrade runs from the confirmation to `PlayUpgradeAnimation`, which locks the buttons until
 * its callback frees them.
 */
#include "client/home-menu/stats/StatsDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/displays/FullBodyEntityDisplay.h"
#include "client/home-menu/stats/GameplayPreviewDisplay.h"
#include "client/home-menu/stats/SkinButtonCollectionDisplay.h"
#include "client/home-menu/stats/StatAnimationManager.h"
#include "client/home-menu/team/SelectedEntityItemManager.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityDisplayData.h"

namespace vexa {
namespace {

/// Inside the seat arrows, and still on the screen when an upgrade swells the figure by half.
constexpr float FigureReach = 205;

} // namespace

// `_layout` has to be built before the three components that follow it, as they are attached to
// its nodes or given its parts. The first `Redraw` comes last, when all that it reaches exists.
StatsDisplay::StatsDisplay(Node& node, HomeMenuContext& menu)
    : Component(node),
      _menu(menu),
      _selectedEntityItemManager(*menu.Screens.SelectedEntity),
      _figure(*menu.Screens.Figure),
      _layout(BuildStatsLayout(node, menu.Kit)),
      _animationManager(node.Add<StatAnimationManager>(menu.Kit, _layout.Facts, _figure.Body(), _figure.Sparkles())),
      _skinButtons(_layout.Skins.Add<SkinButtonCollectionDisplay>(menu.Kit, _layout.SkinOpen)),
      _gameplayPreviewDisplay(_layout.Preview.Add<GameplayPreviewDisplay>(menu.Kit)) {
    _selectedEntityItemManager.AddCenterButton(_layout.Background);
    Listen(_selectedEntityItemManager.SelectedEntityUpdated, [this] { Redraw(); });
    Listen(CanvasStateOf(node).CanvasStateChanged, [this](bool isOn) { OnCanvasStateChanged(isOn); });

    // The seat stepper is not in this list: `ShiftSelectedTeamMemberIndex` plays a sound of its
    // own once it finds a card.
    for (const ButtonBase* button : {&_layout.Upgrade.Button, &_layout.PreviewOpen, &_layout.SkinOpen}) {
        Listen(button->Clicked, [this] { _menu.Kit.AudioPlayer.PlaySound(ClipType::Click); });
    }
    Listen(_layout.Back.Clicked, [this] { _menu.Navigation.BackTransitionProxy(); });
    Listen(_layout.Upgrade.Button.Clicked, [this] { InitializeUpgradeProcess(); });
    Listen(_layout.PreviewOpen.Clicked, [this] { TurnOnPreviewDisplay(); });
    Listen(_skinButtons.SkinClicked, [this](uint8_t skin) { SetSkin(skin); });

    Redraw();
}

void StatsDisplay::EnableTeamMemberMode(int teamIndex) {
    // Cleared first, since the selection raises `SelectedEntityUpdated`, and the `Redraw` behind
    // it would otherwise still find the override.
    _overrideDisplayEntity = EIT::Null;
    _selectedEntityItemManager.SetSelectedTeamMemberIndex(teamIndex);
}

void StatsDisplay::EnableNonMemberMode(EIT eit) {
    _overrideDisplayEntity = eit;
    Redraw();
}

// Only the card's type goes into the request, and the callback holds no card:
// `PlayUpgradeAnimation` looks it up again when it starts.
void StatsDisplay::InitializeUpgradeProcess() {
    // The seat may have been emptied under it, and then only the way back is left.
    if (const EntityItemInstance* card = ShownCard())
        _menu.Actions.SetEntityUpgradeConfirmationDisplay(card->EntityItemType, [this] { PlayUpgradeAnimation(); });
}

const EntityItemInstance* StatsDisplay::ShownCard() const {
    return IsTeamMemberMode() ? _selectedEntityItemManager.CurrentSelectedEntityItem()
                              : _menu.Data.Inventory.GetEntityItemInstance(_overrideDisplayEntity);
}

void StatsDisplay::OnCanvasStateChanged(bool isOn) {
    // The limit lasts only while this screen is on, as the figure is shared through the menu.
    _figure.KeepWithin(isOn ? std::optional(FigureReach) : std::nullopt);
    // The card may have gained points or skins since it was selected.
    if (isOn) return ShowCardFacts();

    _gameplayPreviewDisplay.TurnOff();
    // Leaving drops the override, and if there was one, the figure is drawn again to go back to
    // the seat's card. In team mode it is left as it is.
    if (std::exchange(_overrideDisplayEntity, EIT::Null) != EIT::Null) Redraw();
}

void StatsDisplay::Redraw() {
    const EntityItemInstance* card = ShownCard();
    _figure.SetEntityDisplay(card ? card->EntityItemType : EIT::Null, 0);
    ShowCardFacts();
}

void StatsDisplay::ShowCardFacts() {
    const EntityItemInstance* card = ShownCard();
    // Without a card the facts and the buttons stay as they were last set.
    if (!card) return;

    _layout.Background.GetNode().SetActive(IsTeamMemberMode());
    _animationManager.SetEntityToDisplay(*card);
    _skinButtons.SetCard(*card, IsTeamMemberMode() ? _selectedEntityItemManager.SkinOfCurrentEntity() : 0);
    ShowUpgradeButton(*card);
}

void StatsDisplay::ShowUpgradeButton(const EntityItemInstance& card) const {
    // It still takes taps when it is dull, to say what is missing.
    _layout.Upgrade.Face.SetColorIndex(card.CanLevelUp() ? GlobalColorIndex::Yellow : GlobalColorIndex::Default1);
    _layout.Upgrade.Caption.SetText(card.IsMaxLevel() ? "MAX LEVEL" : "UPGRADE");
    _layout.Upgrade.Caption.SetColor(card.CanLevelUp() ? Color::White() : Colors::Muted);
    _layout.ShowUpgradePrice(card.IsMaxLevel() ? std::nullopt : std::optional(card.RequiredCoins()));
}

void StatsDisplay::SetSkin(uint8_t skinIndex) {
    // Outside team mode the short circuit skips the seat, so the team's skin is not touched.
    const bool isWorn = !IsTeamMemberMode() || _selectedEntityItemManager.SetSkinOfCurrentEntity(skinIndex);
    _menu.Kit.AudioPlayer.PlaySound(ClipType::CardChange);
    _figure.SetSkin(isWorn ? skinIndex : 0);
    // Read back from the figure, so that the mark agrees with what the figure holds.
    _skinButtons.MarkWorn(_figure.SkinId());
}

void StatsDisplay::TurnOnPreviewDisplay() {
    if (const EntityItemInstance* card = ShownCard())
        _gameplayPreviewDisplay.TurnOn(EntityDisplayData::GetData(card->EntityItemType));
}

void StatsDisplay::PlayUpgradeAnimation() {
    const EntityItemInstance& card = *ShownCard();
    SetButtonStatesForUpgradeAnimation(false);
    // The skin buttons are not among those switched off, so they are folded away instead.
    _skinButtons.ForceCloseButtons();
    ShowUpgradeButton(card);
    // The figure swells in the calm of its idle, for which it was fitted to the screen.
    _figure.RestartIdle();
    _animationManager.PlayUpgradeAnimation(card, [this] { SetButtonStatesForUpgradeAnimation(true); });
}

// When the buttons return, the seat stepper reappears in team mode only, as in `ShowCardFacts`.
void StatsDisplay::SetButtonStatesForUpgradeAnimation(bool areOn) const {
    for (ButtonBase* button :
         {&_layout.PreviewOpen, &_layout.SkinOpen, &_layout.Upgrade.Button, &_layout.Back, &_layout.Background}) {
        button->SetEnabled(areOn);
    }
    // The figure swells past the seat arrows, which cannot be used meanwhile, so they make way for it.
    _layout.Background.GetNode().SetActive(areOn && IsTeamMemberMode());
}

} // namespace vexa
