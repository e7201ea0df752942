#pragma once

#include "core/Clock.h"
#include "core/RefusalTally.h"
#include "local-services/Luck.h"
#include "local-services/backend/PlayerStore.h"
#include "local-services/backend/TitleContent.h"

#include <atomic>

namespace vexa::services {

/// What every part of the backend works with.
struct BackendContext {
    /// Refuses a players' store that is damaged, or that cannot be opened, with a `std::runtime_error` whose text is
    /// one sentence for the operator; the file is left as it was. An empty path keeps the players in memory.
    BackendContext(const std::filesystem::path& databaseFile, TitleContent title, const Clock& clock, Chances& chances);

    std::chrono::sys_seconds Now() const { return std::chrono::floor<std::chrono::seconds>(Time.Now()); }

    const Clock& Time;
    Chances& Chance;
    const TitleContent Title;
    Database Store;
    PlayerStore Players{Store};

    /// When this title content was first served. A client's copy from before then is out of date.
    std::chrono::sys_seconds TitleUploadTime;

    /// How long after the store last failed a write a look at a player's data waits before it tries to write again.
    /// Nothing else may write meanwhile, and the store is known to work again only once something has.
    static constexpr std::chrono::seconds WriteRetryInterval{10};

    /// The store has failed a write, and not long ago: what a look at a player's data would write waits.
    bool IsFailingToWrite() const {
        return UnwrittenCalls > 0 && Now().time_since_epoch().count() - LastUnwritten < WriteRetryInterval.count();
    }

    /// Refused calls, said in the log as counts of each kind: a crowd that is turned away cannot fill the disk.
    RefusalTally Refusals{Time};

    /// Calls that the store has failed to write since it last wrote one; zero while it takes writes. Counted by
    /// callers on readers too, without the backend's turn.
    std::atomic<int> UnwrittenCalls = 0;
    /// When the last of them failed, in seconds since 1970.
    std::atomic<int64_t> LastUnwritten = 0;
};

} // namespace vexa::services
