#pragma once

#include "core/Mutex.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vexa {

/// A few places for work that would use up the processor if everybody did it at once (a TLS handshake, say), taken
/// in turn by address: while others wait, each address that waits is served one place before any is served a second,
/// however many waiters it has. Addresses are counted as `SharedTotal` counts them. Safe to use from any thread.
class FairGate {
public:
    explicit FairGate(size_t places) : _free(places) {}

    FairGate(const FairGate&) = delete;
    FairGate& operator=(const FairGate&) = delete;

    /// One place, given back as this goes.
    class Pass {
    public:
        Pass(Pass&& other) noexcept : _gate(std::exchange(other._gate, nullptr)) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        Pass& operator=(Pass&&) = delete;
        ~Pass() {
            if (_gate) _gate->GiveBack();
        }

    private:
        friend class FairGate;
        explicit Pass(FairGate& gate) : _gate(&gate) {}

        FairGate* _gate;
    };

    /// Waits for a place for `address`; nothing if `givesUp` says so first. Whoever makes `givesUp` true while some
    /// wait calls `WakeAll`, so that they look again. It is asked with the gate's lock held, so it only reads a flag.
    std::optional<Pass> Enter(std::string_view address, const std::function<bool()>& givesUp) EXCLUDES(_mutex);

    void WakeAll() EXCLUDES(_mutex);

    /// How many wait now; for tests.
    size_t Waiting() const EXCLUDES(_mutex);

private:
    /// Each has a wait of its own, so that a place given back wakes only the one that takes it.
    struct Waiter {
        bool IsServed = false;
        std::condition_variable_any Woken;
    };

    void GiveBack() EXCLUDES(_mutex);
    /// Hands free places to waiters, one address after another.
    void Serve() REQUIRES(_mutex);

    mutable Mutex _mutex;
    size_t _free GUARDED_BY(_mutex);
    /// Those that wait, by address; an address with nobody waiting has no entry.
    std::map<std::string, std::deque<Waiter*>, std::less<>> _queues GUARDED_BY(_mutex);
    /// The address served last, so that the next is the one after it.
    std::string _lastServed GUARDED_BY(_mutex);
    size_t _waiting GUARDED_BY(_mutex) = 0;
};

} // namespace vexa
