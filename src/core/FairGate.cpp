#include "core/FairGate.h"

#include "core/SharedTotal.h"

#include <algorithm>

namespace vexa {

std::optional<FairGate::Pass> FairGate::Enter(std::string_view address, const std::function<bool()>& givesUp) {
    MutexLock lock(_mutex);
    if (_queues.empty() && _free > 0) {
        --_free;
        return Pass(*this);
    }

    Waiter waiter;
    const std::string group = SharedTotal::GroupOf(address);
    _queues[group].push_back(&waiter);
    ++_waiting;
    Serve();
    while (!waiter.IsServed && !givesUp()) waiter.Woken.wait(lock);
    --_waiting;

    if (waiter.IsServed) {
        // A place that came too late goes to the next.
        if (!givesUp()) return Pass(*this);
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
    while (_free > 0 && !_queues.empty()) {
        auto next = _queues.upper_bound(_lastServed);
        if (next == _queues.end()) next = _queues.begin();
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
