#pragma once

#include "client/match-scene/input/HandLayout.h"
#include "core/Event.h"

#include <span>
#include <vector>

namespace vexa {

class ActiveTeam;
class GameCard;

/// The eight cards, and which of them is selected. Any card can be selected, ready or not.
class SelectedCardManager {
public:
    SelectedCardManager(std::span<const GameCardLayout> cards, Toolkit& kit);

    GameCard* CurrentSelectedGameCard() const { return _selected; }
    GameCard& GetGameCardUnsafe(int index) const { return *_cards[static_cast<size_t>(index)]; }

    void InitializeButtons(ActiveTeam& team);
    void ForceDeselect();
    void Disable();

private:
    void OnGameCardClicked(GameCard& card);

    std::vector<GameCard*> _cards;
    GameCard* _selected = nullptr;
    Subscriptions _clicks;
};

} // namespace vexa
