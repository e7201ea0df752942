#pragma once

namespace vexa {

/// The list in which another player was found.
enum class PlayerDisplayRepMode { Friend, Suggestion, Invitation, Trophy };

} // namespace vexa
