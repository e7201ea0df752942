#pragma once

#include "tests/journeys/fingers/ScreenView.h"

#include <deque>
#include <map>

namespace vexa {

/// Taps, drags, types and looks away without a plan. The same seed makes the same gestures.
class RandomFingers {
public:
    RandomFingers(GameDriver& game, uint64_t seed) : _game(game), _dice(seed) {}

    /// One gesture and the pause after it, which is often none.
    void Move();

    /// Lets time pass in the long frames of a slow phone, which are cheap.
    void Wait(double seconds);

    /// How often each of `ScreenView::Sights` has come up.
    const std::map<std::string, int>& Visits() const { return _visits; }
    /// The last gestures, one to a line.
    std::string Trail() const;

private:
    void TapButton(const ScreenView& view);
    void TapBlindly();
    void Swipe();
    void Scribble();
    void LaunchCard(const ScreenView& view);
    void Type();
    void LookAway();
    void Pause();

    float AppealOf(const Node& button);
    void Note(std::string gesture);

    bool IsInMatch() { return _game.GetCoordinator().CurrentSceneState() == SceneState::Game; }
    bool Chance(float odds) { return _dice.Fraction() < odds; }
    Vec2 Anywhere();

    GameDriver& _game;
    Dice _dice;

    int _movesSinceMatch = 0;
    std::map<std::string, int> _tapsByName;
    std::set<std::string> _sights;
    std::map<std::string, int> _visits;
    std::deque<std::string> _trail;
};

} // namespace vexa
