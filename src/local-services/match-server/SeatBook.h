#pragma once

#include "core/Mutex.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace vexa::services {

/// The seats of all matches, each held by one ticket from when its match is formed until the match has closed. The
/// ticket office takes a match's seats as it forms it, under its own lock, so that no match is formed without them;
/// the match server gives them back on the matches' thread. A held seat is never taken back: a full server keeps
/// newcomers waiting instead, and gives the next free seat to the address that holds the fewest. Safe to use from any
/// thread; its lock is held only for its own few steps, and is taken after the office's, never before.
class SeatBook {
public:
    struct Holder {
        std::string TicketId;
        /// Where the ticket's holder is watching it from; its seats are counted by `SharedTotal::GroupOf` of it.
        std::string Address = {};
    };

    explicit SeatBook(size_t total) : _total(total) {}

    SeatBook(const SeatBook&) = delete;
    SeatBook& operator=(const SeatBook&) = delete;

    /// A seat for each holder that has none yet, or nothing at all if fewer are free.
    bool TryTake(std::span<const Holder> holders) EXCLUDES(_mutex);
    /// The same, past the total if need be: for a match that was running before a restart, whose seats are its own.
    void Take(std::span<const Holder> holders) EXCLUDES(_mutex);
    void GiveBack(std::span<const std::string> ticketIds) EXCLUDES(_mutex);

    size_t Total() const { return _total; }
    size_t Held() const EXCLUDES(_mutex);
    size_t Free() const EXCLUDES(_mutex);
    /// By the address's group, as `SharedTotal` counts it.
    size_t HeldBy(std::string_view address) const EXCLUDES(_mutex);
    bool Holds(std::string_view ticketId) const EXCLUDES(_mutex);

private:
    size_t Missing(std::span<const Holder> holders) const REQUIRES(_mutex);
    void Seat(std::span<const Holder> holders) REQUIRES(_mutex);

    const size_t _total;
    mutable Mutex _mutex;
    /// Each seated ticket, with the group that it counts for.
    std::map<std::string, std::string, std::less<>> _seated GUARDED_BY(_mutex);
    std::map<std::string, size_t, std::less<>> _byGroup GUARDED_BY(_mutex);
};

} // namespace vexa::services
