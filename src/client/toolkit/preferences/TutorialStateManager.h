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

    /// The part after the one that the player was shown.
    void Increment() {
        const TutorialState state = GetTutorialState();
        if (state != TutorialState::Completed)
            SetTutorialState(static_cast<TutorialState>(static_cast<int>(state) + 1));
    }

private:
    EnumPlayerPrefManager<TutorialState, TutorialState::Completed> _state;
};

} // namespace vexa
