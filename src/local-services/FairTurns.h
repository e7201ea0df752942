#pragma once

#include "core/Mutex.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <string>
#include <utility>

namespace vexa::services {

/// Bounds how many calls each account and each address has in flight, and hands the one backend turn round the
/// callers that are waiting for it, so that nobody waits behind the whole queue of a caller who sends a lot.
///
/// A call past its caller's bound waits behind that caller's own calls rather than being refused: the game's call
/// layer tries again only when a connection fails, so a refusal would lose the call. The turn goes round the
/// addresses that have a call waiting, then round the accounts of each address, and to one account's calls in the
/// order that they came. Safe to use from any thread.
///
/// The turn is a capability of its own to the compiler only so that other locks can say where they stand to it; a
/// `Turn` is not checked as a lock.
class CAPABILITY("turn") FairTurns {
public:
    struct Bounds {
        size_t PerAccount;
        size_t PerAddress;
    };

    /// Who is calling. An empty account is one that has not said who it is, such as a login.
    struct Caller {
        std::string Account;
        std::string Address;
    };

    /// The backend's turn, held until this goes; then it passes to whoever is next.
    class Turn {
    public:
        explicit Turn(FairTurns& turns) : _turns(&turns) {}
        Turn(Turn&& other) noexcept : _turns(std::exchange(other._turns, nullptr)) {}
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn& operator=(Turn&&) = delete;
        ~Turn();

    private:
        FairTurns* _turns;
    };

    /// One call's place among its caller's calls in flight, held from `Enter` until this goes.
    class Pass {
    public:
        Pass(FairTurns& turns, Caller caller) : _turns(&turns), _caller(std::move(caller)) {}
        Pass(Pass&& other) noexcept : _turns(std::exchange(other._turns, nullptr)), _caller(std::move(other._caller)) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        Pass& operator=(Pass&&) = delete;
        ~Pass();

        /// Waits until the turn comes round to this call.
        Turn TakeTurn() const { return _turns->TakeTurn(_caller); }

    private:
        FairTurns* _turns;
        Caller _caller;
    };

    explicit FairTurns(Bounds bounds) : _bounds(bounds) {}

    /// Waits while the caller's account or address has as many calls in flight as it may. Addresses are counted as
    /// `SharedTotal` counts them, an IPv6 address by its /64.
    Pass Enter(const Caller& who) EXCLUDES(_mutex);

    /// The turn for work that is no caller's call, such as booking finished matches; it waits like any caller.
    Turn TakeTurn(const Caller& who) EXCLUDES(_mutex);

    /// How many calls wait at the bounds, and how many for the turn; for tests.
    size_t WaitingToEnter() EXCLUDES(_mutex);
    size_t WaitingForTurn() EXCLUDES(_mutex);

private:
    /// One blocked thread, woken by whoever lets it on, which it reads with the lock held.
    struct Waiter {
        const Caller* Who;
        std::condition_variable_any Woken;
        bool IsLetOn = false;
    };

    /// The calls of one address that wait for the turn, by account.
    struct AddressLine {
        std::deque<std::string> Accounts;
        std::map<std::string, std::deque<Waiter*>> Calls;
    };

    bool HasRoom(const Caller& caller) const REQUIRES(_mutex);
    void Count(const Caller& caller) REQUIRES(_mutex);
    void Leave(const Caller& caller) EXCLUDES(_mutex);
    void PassTurnOn() REQUIRES(_mutex);

    const Bounds _bounds;
    Mutex _mutex;
    std::map<std::string, size_t> _inFlightByAccount GUARDED_BY(_mutex);
    std::map<std::string, size_t> _inFlightByAddress GUARDED_BY(_mutex);
    std::list<Waiter*> _entering GUARDED_BY(_mutex);
    size_t _waitingForTurn GUARDED_BY(_mutex) = 0;

    bool _isTurnTaken GUARDED_BY(_mutex) = false;
    std::deque<std::string> _addresses GUARDED_BY(_mutex);
    std::map<std::string, AddressLine> _lines GUARDED_BY(_mutex);
};

} // namespace vexa::services
