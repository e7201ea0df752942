#pragma once

#include <string>

namespace vexa {

enum class MatchmakingStep {
    None,
    CreatingTicket,
    SearchingForMatch,
    ServerIsDeploying,
    ServerIsReady,
    CreateTicketFailed,
    MatchFindFailed,
};

/// How far the search for a match has come.
struct MatchmakingState {
    vexa::MatchmakingStep MatchmakingStep{};
    /// From `SearchingForMatch` to `ServerIsReady`; otherwise empty.
    std::string TicketId{};
    /// The match server's address, with `ServerIsReady`; otherwise empty.
    std::string Assignment{};
    /// With `SearchingForMatch`: every seat of the match server is held, and the player waits for one.
    bool IsServerFull = false;

    bool operator==(const MatchmakingState&) const = default;
};

/// The ticket that the player was in at login, and its match server. Each is empty if there was none.
struct LoginMatchInformation {
    std::string TicketId;
    std::string Assignment;
};

} // namespace vexa
