#include "local-services/FairTurns.h"

#include "core/SharedTotal.h"

namespace vexa::services {
namespace {

/// Counted by the address as every shared total counts it: a crowd of one IPv6 /64 is one address.
FairTurns::Caller Grouped(const FairTurns::Caller& caller) {
    return {caller.Account, SharedTotal::GroupOf(caller.Address)};
}

} // namespace

FairTurns::Turn::~Turn() {
    if (!_turns) return;
    const MutexLock lock(_turns->_mutex);
    _turns->PassTurnOn();
}

FairTurns::Pass::~Pass() {
    if (_turns) _turns->Leave(_caller);
}

FairTurns::Pass FairTurns::Enter(const Caller& who) {
    const Caller caller = Grouped(who);
    MutexLock lock(_mutex);
    if (HasRoom(caller)) {
        Count(caller);
        return Pass(*this, caller);
    }
    Waiter waiter{&caller};
    _entering.push_back(&waiter);
    // Whoever lets it on counts it, so that nobody else can take its room in between.
    waiter.Woken.wait(lock, [&] { return waiter.IsLetOn; });
    return Pass(*this, caller);
}

FairTurns::Turn FairTurns::TakeTurn(const Caller& who) {
    const Caller caller = Grouped(who);
    MutexLock lock(_mutex);
    if (!_isTurnTaken) {
        _isTurnTaken = true;
        return Turn(*this);
    }
    Waiter waiter{&caller};
    AddressLine& line = _lines[caller.Address];
    if (line.Calls.empty()) _addresses.push_back(caller.Address);
    auto& calls = line.Calls[caller.Account];
    if (calls.empty()) line.Accounts.push_back(caller.Account);
    calls.push_back(&waiter);
    ++_waitingForTurn;
    // The turn is handed over without being let go, so that a newcomer never takes it before those who wait.
    waiter.Woken.wait(lock, [&] { return waiter.IsLetOn; });
    return Turn(*this);
}

size_t FairTurns::WaitingToEnter() {
    const MutexLock lock(_mutex);
    return _entering.size();
}

size_t FairTurns::WaitingForTurn() {
    const MutexLock lock(_mutex);
    return _waitingForTurn;
}

bool FairTurns::HasRoom(const Caller& caller) const {
    const auto below = [](const std::map<std::string, size_t>& counts, const std::string& key, size_t bound) {
        const auto count = counts.find(key);
        return count == counts.end() || count->second < bound;
    };
    // A caller that has not said who it is is held to its address's bound alone.
    return (caller.Account.empty() || below(_inFlightByAccount, caller.Account, _bounds.PerAccount)) &&
           below(_inFlightByAddress, caller.Address, _bounds.PerAddress);
}

void FairTurns::Count(const Caller& caller) {
    if (!caller.Account.empty()) ++_inFlightByAccount[caller.Account];
    ++_inFlightByAddress[caller.Address];
}

void FairTurns::Leave(const Caller& caller) {
    const MutexLock lock(_mutex);
    const auto uncount = [](std::map<std::string, size_t>& counts, const std::string& key) {
        const auto count = counts.find(key);
        if (--count->second == 0) counts.erase(count);
    };
    if (!caller.Account.empty()) uncount(_inFlightByAccount, caller.Account);
    uncount(_inFlightByAddress, caller.Address);

    // Only the room of this account and address has grown; in the order that they came, those who now fit go on.
    for (auto waiter = _entering.begin(); waiter != _entering.end();) {
        const Caller& who = *(*waiter)->Who;
        const bool isNear = who.Address == caller.Address || (!who.Account.empty() && who.Account == caller.Account);
        if (!isNear || !HasRoom(who)) {
            ++waiter;
            continue;
        }
        Count(who);
        (*waiter)->IsLetOn = true;
        (*waiter)->Woken.notify_one();
        waiter = _entering.erase(waiter);
    }
}

void FairTurns::PassTurnOn() {
    if (_addresses.empty()) {
        _isTurnTaken = false;
        return;
    }
    const std::string address = std::move(_addresses.front());
    _addresses.pop_front();
    AddressLine& line = _lines.at(address);
    const std::string account = std::move(line.Accounts.front());
    line.Accounts.pop_front();
    auto& calls = line.Calls.at(account);
    Waiter* next = calls.front();
    calls.pop_front();

    // Whoever has just been served goes to the back of the line.
    if (calls.empty()) {
        line.Calls.erase(account);
    } else {
        line.Accounts.push_back(account);
    }
    if (line.Calls.empty()) {
        _lines.erase(address);
    } else {
        _addresses.push_back(address);
    }
    --_waitingForTurn;
    next->IsLetOn = true;
    next->Woken.notify_one();
}

} // namespace vexa::services
