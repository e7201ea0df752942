#pragma once

#include "local-services/backend/BackendContext.h"
#include "local-services/match-server/MatchOutcome.h"

#include <deque>

namespace vexa::services {

/// Credits each finished match to its players exactly once, trying again later if the database fails.
class MatchLedger {
public:
    static constexpr std::chrono::seconds RetryInterval{1};

    explicit MatchLedger(BackendContext& context) : _context(context) {}

    void Credit(MatchOutcome outcome);
    void Update();

private:
    void Book(const MatchOutcome& outcome);

    BackendContext& _context;
    std::deque<MatchOutcome> _owed;
    Clock::TimePoint _nextTry;
};

} // namespace vexa::services
