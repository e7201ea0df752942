#pragma once

namespace vexa {

/// Which of a new player's three matches is played.
enum class TutorialStage { One = 0, Two = 1, Three = 2 };

} // namespace vexa
