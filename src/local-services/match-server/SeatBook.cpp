/*
 * Keeps two maps in step under one lock: the group of each seated ticket, and how many seats each
 * group holds. A group's count equals the number of its tickets in the first map, and a group
 * without seats has no entry.
 */
#include "local-services/match-server/SeatBook.h"

#include "core/SharedTotal.h"

#include <algorithm>

namespace vexa::services {

bool SeatBook::TryTake(std::span<const Holder> holders) {
    const MutexLock lock(_mutex);
    // With 999 of 1000 held, two new tickets would make 1001 and neither is seated; if one of them
    // had its seat already, both would pass.
    if (_seated.size() + Missing(holders) > _total) return false;
    Seat(holders);
    return true;
}

void SeatBook::Take(std::span<const Holder> holders) {
    const MutexLock lock(_mutex);
    Seat(holders);
}

void SeatBook::GiveBack(std::span<const std::string> ticketIds) {
    const MutexLock lock(_mutex);
    for (const std::string& ticketId : ticketIds) {
        const auto seat = _seated.find(ticketId);
        if (seat == _seated.end()) continue;
        // The group is read from the seat, so the seat must be erased after the count is lowered.
        if (const auto group = _byGroup.find(seat->second); --group->second == 0) _byGroup.erase(group);
        _seated.erase(seat);
    }
}

size_t SeatBook::Held() const {
    const MutexLock lock(_mutex);
    return _seated.size();
}

size_t SeatBook::Free() const {
    const MutexLock lock(_mutex);
    // Take may go past the total, and the cap keeps the unsigned subtraction from wrapping: 1002
    // held of 1000 gives 0 free.
    return _total - std::min(_total, _seated.size());
}

size_t SeatBook::HeldBy(std::string_view address) const {
    const MutexLock lock(_mutex);
    const auto group = _byGroup.find(SharedTotal::GroupOf(address));
    return group == _byGroup.end() ? 0 : group->second;
}

bool SeatBook::Holds(std::string_view ticketId) const {
    const MutexLock lock(_mutex);
    return _seated.contains(ticketId);
}

size_t SeatBook::Missing(std::span<const Holder> holders) const {
    size_t missing = 0;
    for (const Holder& holder : holders) missing += _seated.contains(holder.TicketId) ? 0 : 1;
    return missing;
}

void SeatBook::Seat(std::span<const Holder> holders) {
    for (const Holder& holder : holders) {
        const std::string group = SharedTotal::GroupOf(holder.Address);
        // A ticket that is already seated keeps its first group, even if its address has changed,
        // so GiveBack lowers the same count that was raised here.
        if (_seated.emplace(holder.TicketId, group).second) ++_byGroup[group];
    }
}

} // namespace vexa::services
