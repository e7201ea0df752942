/*
 * Keeps at most one card of the hand selected, and gives each card layout its display and its slot
 * logic. A click moves the selection, ending the old one first, and other code can clear it.
 */
#include "client/match-scene/input/SelectedCardManager.h"

#include "client/match-scene/input/GameCard.h"
#include "client/match-scene/input/GameCardDisplay.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/buttons/ButtonBase.h"
#include "simulation/teams/ActiveTeam.h"

namespace vexa {

SelectedCardManager::SelectedCardManager(std::span<const GameCardLayout> cards, Toolkit& kit) {
    for (const GameCardLayout& layout : cards) {
        auto& display = layout.Root.Add<GameCardDisplay>(layout, kit.AudioPlayer);
        // The count before the card is added serves as its index, so the first layout becomes slot
        // 0.
        auto& card = layout.Root.Add<GameCard>(static_cast<int>(_cards.size()), display, kit);
        _cards.push_back(&card);

        // The display listens first, so that the selection's animation replaces that of the release.
        _clicks += layout.Button.Clicked.Subscribe([this, &card] { OnGameCardClicked(card); });
    }
}

void SelectedCardManager::InitializeButtons(ActiveTeam& team) {
    // Hides every card first, so a slot for which the team has no rep stays hidden.
    Disable();
    for (GameCard* card : _cards) {
        if (EntityRep* rep = team.TryGetEntityRep(card->Index)) card->SetEntityRep(*rep);
    }
}

void SelectedCardManager::ForceDeselect() {
    if (GameCard* card = std::exchange(_selected, nullptr)) card->Display.NoLongerSelected();
}

void SelectedCardManager::Disable() {
    // Deselecting starts tweens, so it comes before hiding the cards, which stops the outline's
    // tween and resets its width.
    ForceDeselect();
    for (GameCard* card : _cards) card->Disable();
}

void SelectedCardManager::OnGameCardClicked(GameCard& card) {
    ForceDeselect();
    _selected = &card;
    card.Display.IsSelected();
    card.GetNode().BringToFront();
}

} // namespace vexa
