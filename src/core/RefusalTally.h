#pragma once

#include "core/Clock.h"
#include "core/GameLog.h"
#include "core/Mutex.h"

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

/// Tells the log of refusals in counts, not a line each, so that a crowd that is turned away cannot fill the disk with
/// the news. The first refusal of a kind is said at once; after that, one warning for each kind every few seconds
/// says how many there were since the last, from how many addresses, and which address had the most. Safe to use
/// from any thread; the line goes to the log of whichever thread counts or reports when it is due.
class RefusalTally {
public:
    static constexpr std::chrono::seconds Interval{5};

    explicit RefusalTally(const Clock& clock, std::chrono::seconds interval = Interval)
        : _clock(clock), _interval(interval) {}

    /// `kind` says what was refused and why, as the start of a sentence ("Refused a new account: too many from one
    /// address"); `address` is the caller's, or empty where there is none. Past a few hundred kinds, a new one is
    /// counted with the other newcomers, as "Refused calls of other kinds".
    void Count(std::string_view kind, std::string_view address) EXCLUDES(_mutex);

    /// Says what is due; an update loop calls it, so that the last of a flood is said though nothing comes after it.
    void Report() EXCLUDES(_mutex);

    /// Says all that is unsaid, due or not; as the counting ends, so that its last refusals are not lost.
    void ReportAll() EXCLUDES(_mutex);

    /// All that has been counted of a kind so far; for tests and benchmarks.
    size_t Total(std::string_view kind) const EXCLUDES(_mutex);

private:
    struct Kind {
        size_t Total = 0;
        size_t Unsaid = 0;
        std::map<std::string, size_t> UnsaidByAddress;
        Clock::TimePoint NextReport{};
    };

    /// The lines that are due, their counts started again. They are written once the lock is let go, so that a slow
    /// log holds up no caller that counts.
    std::vector<std::string> TakeDue(Clock::TimePoint now, bool onlyKind, std::string_view kind) REQUIRES(_mutex);
    static void Say(const std::vector<std::string>& lines);

    const Clock& _clock;
    const std::chrono::seconds _interval;
    mutable Mutex _mutex;
    std::map<std::string, Kind, std::less<>> _kinds GUARDED_BY(_mutex);
};

} // namespace vexa
