/*
 * Runs a column of three buttons that unfolds below a card, on a panel that grows with it.
 * `OpenButtonCollectionAt` moves the column to the card, fits the buttons to the card's state and
 * starts the unfolding, and each change of openness then resizes the panel. Clicks leave as
 * events, and the column's edges can be asked for, the lowest one even before it is fully open.
 */
#include "client/home-menu/team/TeamButtonCollection.h"

#include "client/home-menu/team/TeamMemberCardElementRep.h"

namespace vexa {
namespace {

constexpr float ButtonHeight = 60;
constexpr float ButtonWidth = 143;
constexpr float AdditionalOffset = 5;
constexpr float GapBelowCard = 10;

constexpr Vec2 MinimizedPanelSize(50, 50);
constexpr Vec2 MaximizedPanelSize(165, 355);
constexpr Vec2 MaximizedPanelPosition(0, -94);
constexpr CardSDF PanelShape{36, 24, 5, 4, 0};
constexpr float LeastVisibleOpenness = 0.05f;

} // namespace

TeamButtonCollection::TeamButtonCollection(Node& node, const Toolkit& kit)
    : ButtonCollectionBase(node, nullptr),
      _backColorPanel(Put<SplashRenderer>(node, "Panel", Place::Center({}, MinimizedPanelSize),
                                          GlobalColorIndex::Filler, PanelShape)),
      _addRemove(AddAction(UiKit(kit), "Add", GlobalColorIndex::Green, AddRemoveClicked)),
      _info(AddAction(UiKit(kit), "Info", GlobalColorIndex::Blue1, InfoClicked)),
      _upgrade(AddAction(UiKit(kit), "Upgrade", GlobalColorIndex::Yellow, UpgradeClicked)) {
    // Listening comes before closing, so that a change reported by the closing reaches the panel.
    Listen(LerpValueChanged, [this](float openness) { OnLerpValueChanged(openness); });
    ForceCloseButtons();
}

// The handler keeps `clicked` by reference, so the event must live as long as the button.
ButtonParts TeamButtonCollection::AddAction(const UiKit& ui, const char* name, GlobalColorIndex color,
                                            Event<>& clicked) {
    const ButtonParts button =
        ui.TextButton(GetNode(), name, Place::Center({}, {ButtonWidth, ButtonHeight}), name, color);
    button.Caption.SetFontSize(25);
    AddButton(button.Face, button.Button, [this, &clicked] {
        // A column that is folding away has no card any more.
        if (IsOpening()) clicked.Raise();
    });
    return button;
}

void TeamButtonCollection::OpenButtonCollectionAt(const TeamMemberCardElementRep& card) {
    Node& cardNode = card.ElementDisplay()->GetNode();
    // A column still open elsewhere is shut before the move, so that it does not fold away at the
    // new card. The card must have its display at this point, and it is brought to the front after
    // the column, to lie over it.
    ForceCloseButtons();
    GetNode().SetActive(true).SetPosition(cardNode.Position()).BringToFront();
    cardNode.BringToFront();
    _baseYOffset = card.BaseOffset();

    const char* action = card.IsTeam() ? "Remove" : "Add";
    _addRemove.Root.SetName(action);
    _addRemove.Caption.SetText(action);
    _addRemove.Face.SetColorIndex(card.IsTeam() ? GlobalColorIndex::Red : GlobalColorIndex::Green);
    // This is the upgrade button, which has to stay the last one added.
    Elements().back().SetAvailability(card.IsReadyToUpgrade());
    _upgrade.Caption.SetColor(card.IsReadyToUpgrade() ? Color::White() : Colors::Muted);

    OnParentButtonClick();
}

void TeamButtonCollection::CloseButtons() {
    // The same call opens and closes, so without the check a closed column would open.
    if (IsOpening()) OnParentButtonClick();
}

float TeamButtonCollection::LowestPoint() const {
    // The bottom of the fully open panel, whatever the openness is now: 94 + 177.5 = 271.5 below
    // the card's offset.
    return _baseYOffset + MaximizedPanelPosition.y - MaximizedPanelSize.y / 2;
}

float TeamButtonCollection::BottomPosition() const {
    return TopPosition() - _backColorPanel.GetNode().Size().y;
}

float TeamButtonCollection::TopPosition() const {
    const Node& panel = _backColorPanel.GetNode();
    return GetNode().Position().y + panel.Position().y + panel.Size().y / 2;
}

void TeamButtonCollection::SetVisualState(bool isShown) {
    GetNode().SetActive(isShown);
    if (!isShown || IsClosed()) return;

    GetNode().BringToFront();
    VisualStateEnabled.Raise();
}

void TeamButtonCollection::OnLerpValueChanged(float openness) const {
    _backColorPanel.SetEnabled(openness > LeastVisibleOpenness);
    // Halfway, at 0.5, the panel measures 107.5 by 202.5 and sits 47 below the node's middle.
    _backColorPanel.GetNode()
        .SetSize(MinimizedPanelSize + (MaximizedPanelSize - MinimizedPanelSize) * openness)
        .SetPosition(MaximizedPanelPosition * openness);
}

void TeamButtonCollection::SetTextState(bool state) {
    for (const ButtonParts* button : {&_addRemove, &_info, &_upgrade}) button->Caption.SetEnabled(state);
}

float TeamButtonCollection::CalculateOffset(int index) const {
    // Measured from the node's middle to the middle of a button. Below the node's lower edge the
    // first lies at 30 + 5 + 10 = 45, the next two at 105 and 165.
    return -((static_cast<float>(index) + 0.5f) * ButtonHeight + GetNode().Size().y / 2 + AdditionalOffset +
             GapBelowCard);
}

} // namespace vexa
