#include "core/FairGate.h"

#include "core/SharedTotal.h"

#include <algorithm>

namespace vexa {

std::optional<FairGate::Pass> FairGate::Enter(std::string_view address, const std::function<bool()>& givesUp,
                                              std::stop_token stop) {
    // Made outside the lock, which every waiter's wake takes.
    const std::string group = SharedTotal::GroupOf(address);
    MutexLock lock(_mutex);
    if (_queues.empty() && _free > 0) {
        --_free;
        if (_order == Order::LeastUsedFirst) _uses.Count(group, std::chrono::steady_clock::now());
        return Pass(*this);
    }

    Waiter waiter;
    _queues[group].push_back(&waiter);
    ++_waiting;
    Serve();
    const auto isOver = [&] { return waiter.IsServed || givesUp(); };
    while (!isOver() && !stop.stop_requested()) waiter.Woken.wait(lock, stop, isOver);
    --_waiting;

    if (waiter.IsServed) {
        // A place that came too late goes to the next.
        if (!givesUp() && !stop.stop_requested()) return Pass(*this);
        ++_free;
        Serve();
        return std::nullopt;
    }
    const auto queue = _queues.find(group);
    std::erase(queue->second, &waiter);
    if (queue->second.empty()) _queues.erase(queue);
    return std::nullopt;
}

void FairGate::WakeAll() {
    // Taken so that a waiter between its look and its wait hears of it.
    const MutexLock lock(_mutex);
    for (const auto& [address, waiters] : _queues) {
        for (Waiter* waiter : waiters) waiter->Woken.notify_one();
    }
}

size_t FairGate::Waiting() const {
    const MutexLock lock(_mutex);
    return _waiting;
}

void FairGate::GiveBack() {
    const MutexLock lock(_mutex);
    ++_free;
    Serve();
}

void FairGate::Serve() {
    const auto now = std::chrono::steady_clock::now();
    while (_free > 0 && !_queues.empty()) {
        auto next = _queues.upper_bound(_lastServed);
        if (next == _queues.end()) next = _queues.begin();
        if (_order == Order::LeastUsedFirst) {
            // From the one after the last served, so that among those that have been served alike it goes round.
            const auto first = next;
            double least = _uses.Of(next->first, now);
            for (auto each = std::next(first);; ++each) {
                if (each == _queues.end()) each = _queues.begin();
                if (each == first) break;
                if (const double uses = _uses.Of(each->first, now); uses < least) {
                    least = uses;
                    next = each;
                }
            }
            _uses.Count(next->first, now);
        }
        Waiter& served = *next->second.front();
        served.IsServed = true;
        served.Woken.notify_one();
        next->second.pop_front();
        --_free;
        _lastServed = next->first;
        if (next->second.empty()) _queues.erase(next);
    }
}

} // namespace vexa
