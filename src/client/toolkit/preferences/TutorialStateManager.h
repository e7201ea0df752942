#pragma once

#include "client/toolkit/preferences/EnumPlayerPrefManager.h"

namespace vexa {

enum class TutorialState { PartOne, PartTwo, PartThree, Completed };

/// How far the player has come in the tutorial.
class TutorialStateManager {
public:
    explicit TutorialStateManager(SettingsStore& settings)
        : _state(settings, "tutorial_state", TutorialState::PartOne) {}

    TutorialState GetTutorialState() const { return _state.Get(); }
    void SetTutorialState(TutorialState state) { _state.Set(state); }

    void Increment() {
        if (GetTutorialState() != TutorialState::Completed) _state.IncrementPreference();
    }

private:
    EnumPlayerPrefManager<TutorialState, TutorialState::Completed> _state;
};

} // namespace vexa
