#pragma once

#include "core/Event.h"
#include "local-services/backend/BackendContext.h"
#include "local-services/match-server/MatchOutcome.h"

#include <deque>

namespace vexa::services {

/// Credits each finished match to its players exactly once, trying again later if the database fails. The store
/// remembers which matches it has credited, so a match that is handed in again, after a restart, is not paid twice.
///
/// A player whom the store no longer knows, or whose data it cannot read, gets nothing: the match is settled with the
/// others, since trying again would not bring them back.
class MatchLedger {
public:
    static constexpr std::chrono::seconds RetryInterval{1};

    explicit MatchLedger(BackendContext& context);

    void Credit(MatchOutcome outcome);
    void Update();

    /// The match is in its players' accounts. False while the store cannot tell.
    bool HasCredited(const std::string& matchId);

    /// The match is in its players' accounts, whether now or before.
    Event<const std::string&> Credited;

private:
    void Book(const MatchOutcome& outcome);

    BackendContext& _context;
    std::deque<MatchOutcome> _owed;
    Clock::TimePoint _nextTry;
    /// Tries that failed since the last one that did not, so that a failing disk is told of once, not every second.
    int _failedTries = 0;
};

} // namespace vexa::services
