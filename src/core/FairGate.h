#pragma once

#include "core/Mutex.h"
#include "core/RecentUse.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

namespace vexa {

/// A few places for work that would use up the processor if everybody did it at once (a TLS handshake, say), taken
/// in turn by address: while others wait, each address that waits is served one place before any is served a second,
/// however many waiters it has. Or, by least use, the address that has been served the least lately goes first, so that
/// one that comes seldom never waits a round of those that come all the time. Addresses are counted as `SharedTotal`
/// counts them. Safe to use from any thread.
class FairGate {
public:
    enum class Order {
        /// Round the addresses that wait.
        InTurn,
        /// The address that has been served the least lately (its count halves every 10 s) first, then in turn.
        LeastUsedFirst,
    };

    explicit FairGate(size_t places, Order order = Order::InTurn) : _order(order), _free(places) {}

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

    /// Waits for a place for `address`; nothing if `givesUp` says so first, or `stop` is asked to stop, which wakes
    /// this waiter alone. Whoever makes `givesUp` true otherwise while some wait calls `WakeAll`, so that they look
    /// again. It is asked with the gate's lock held, so it only reads a flag.
    std::optional<Pass> Enter(std::string_view address, const std::function<bool()>& givesUp, std::stop_token stop = {})
        EXCLUDES(_mutex);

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

    const Order _order;
    mutable Mutex _mutex;
    size_t _free GUARDED_BY(_mutex);
    RecentUse _uses GUARDED_BY(_mutex){std::chrono::seconds(10)};
    /// Those that wait, by address; an address with nobody waiting has no entry.
    std::map<std::string, std::deque<Waiter*>, std::less<>> _queues GUARDED_BY(_mutex);
    /// The address served last, so that the next is the one after it.
    std::string _lastServed GUARDED_BY(_mutex);
    size_t _waiting GUARDED_BY(_mutex) = 0;
};

} // namespace vexa
