#include "core/SharedTotal.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vexa {

SharedTotal::Share& SharedTotal::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        Release();
        _total = std::exchange(other._total, nullptr);
        _id = other._id;
        _amount = other._amount;
    }
    return *this;
}

bool SharedTotal::Share::Keep() {
    return _total && _total->Change(_id, State::Kept);
}

bool SharedTotal::Share::Idle() {
    return _total && _total->Change(_id, State::Idle);
}

bool SharedTotal::Share::Resume() {
    return _total && _total->Change(_id, State::MayGiveWay);
}

bool SharedTotal::Share::Linger() {
    return _total && _total->Change(_id, State::Lingering);
}

void SharedTotal::Share::Release() {
    if (auto* total = std::exchange(_total, nullptr)) total->Release(_id);
}

namespace {

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double Seconds(std::chrono::steady_clock::time_point time) {
    return Seconds(time.time_since_epoch());
}

/// A newcomer that has taken no more than this lately comes seldom.
constexpr double Seldom = 4;

/// How much longer than a newcomer an address must have held without working lately to give way to it by that alone:
/// twice as long, and a grace more, so that two of a crowd that hold about as long do not take turns cutting each
/// other, nor a caller who was slow once.
constexpr double LongerFactor = 2;
constexpr double LongerGraces = 1;

} // namespace

void SharedTotal::Choice::Add(uint64_t id, const Holding& holding) {
    Chosen.push_back(id);
    GivenUp[holding.Group] += holding.Amount;
}

bool SharedTotal::Choice::Has(uint64_t id) const {
    return std::ranges::find(Chosen, id) != Chosen.end();
}

size_t SharedTotal::Choice::Left(const std::map<std::string, size_t, std::less<>>& byGroup,
                                 std::string_view group) const {
    const auto held = byGroup.find(group);
    const auto given = GivenUp.find(group);
    return (held == byGroup.end() ? 0 : held->second) - (given == GivenUp.end() ? 0 : given->second);
}

std::optional<SharedTotal::Share> SharedTotal::TryTake(std::string_view address, size_t amount, GiveWay giveWay) {
    std::vector<GiveWay> toAsk;
    std::optional<Share> share;
    {
        const MutexLock lock(_mutex);
        const TimePoint now = _now();
        std::string group = GroupOf(address);
        const bool hasGrace = _limits.Grace > std::chrono::steady_clock::duration::zero();
        if (hasGrace) _takes.Count(group, now);
        if (amount > _limits.Total || amount > _limits.PerAddress) return std::nullopt;

        // Choose first, and let go only if enough room can be made.
        Choice choice;
        // The address's own holdings that wait make room within its share.
        while (choice.Left(_byGroup, group) + amount > _limits.PerAddress) {
            const auto own = hasGrace ? OldestWaiting(choice, now, group) : std::nullopt;
            if (!own) return std::nullopt;
            choice.Add(*own, _holdings.at(*own));
        }

        size_t total = _held;
        for (const uint64_t id : choice.Chosen) total -= _holdings.at(id).Amount;
        if (total + amount > _limits.Total) {
            const size_t mine = choice.Left(_byGroup, group);
            // A crowd that is turned away again and again costs no more than a look at who holds the most.
            const bool anyoneHoldsMore = std::ranges::any_of(
                _byGroup, [&](const auto& entry) { return entry.first != group && entry.second > mine + amount; });
            if (!hasGrace && !anyoneHoldsMore) return std::nullopt;

            while (total + amount > _limits.Total) {
                auto victim = hasGrace ? OldestWaiting(choice, now) : std::nullopt;
                if (!victim && anyoneHoldsMore) victim = NextToGiveWay(choice, mine + amount, group);
                if (!victim && hasGrace) victim = OfTheLongestWaiting(choice, group, now);
                if (!victim && hasGrace) victim = OldestLingering(choice, group, now);
                if (!victim) return std::nullopt;
                choice.Add(*victim, _holdings.at(*victim));
                total -= _holdings.at(*victim).Amount;
            }
        }

        for (const uint64_t id : choice.Chosen) {
            const auto holding = _holdings.find(id);
            if (const auto entry = _byGroup.find(holding->second.Group); (entry->second -= holding->second.Amount) == 0)
                _byGroup.erase(entry);
            _held -= holding->second.Amount;
            StopWaiting(holding->second, now);
            toAsk.push_back(std::move(holding->second.OnGiveWay));
            _holdings.erase(holding);
            ++_givenWay;
        }

        const uint64_t id = _nextId++;
        const auto taken = _holdings.emplace(id, Holding{group, amount, std::move(giveWay), State::MayGiveWay, now});
        StartWaiting(taken.first->second);
        _byGroup[std::move(group)] += amount;
        _held += amount;
        share.emplace(Share(*this, id, amount));
    }
    for (const GiveWay& ask : toAsk) ask();
    return share;
}

std::optional<uint64_t> SharedTotal::OldestWaiting(const Choice& choice, TimePoint now, std::string_view group) const {
    std::optional<uint64_t> idle, stale;
    TimePoint idleSince = TimePoint::max(), staleSince = TimePoint::max();
    for (const auto& [id, holding] : _holdings) {
        if (!holding.MayGiveWay() || (!group.empty() && holding.Group != group) || choice.Has(id)) continue;
        if (holding.Now == State::Idle && holding.Since < idleSince) {
            idle = id;
            idleSince = holding.Since;
        } else if (holding.Now == State::MayGiveWay && now - holding.Since >= _limits.Grace &&
                   holding.Since < staleSince) {
            stale = id;
            staleSince = holding.Since;
        }
    }
    return idle ? idle : stale;
}

std::optional<uint64_t> SharedTotal::NextToGiveWay(const Choice& choice, size_t floor,
                                                   const std::string& newcomer) const {
    // The oldest holding of each group that may give way.
    std::map<std::string_view, uint64_t> oldest;
    for (const auto& [id, holding] : _holdings) {
        if (!holding.MayGiveWay() || holding.Group == newcomer || choice.Has(id)) continue;
        oldest.try_emplace(holding.Group, id);
    }

    std::optional<uint64_t> best;
    size_t bestHeld = 0;
    for (const auto& [group, id] : oldest) {
        const size_t groupHeld = choice.Left(_byGroup, group);
        // The one that makes room must still hold at least what the newcomer ends with, or the two would take the
        // place from each other for ever, each one's connection cut as the other's comes.
        if (groupHeld < floor + _holdings.at(id).Amount) continue;
        if (!best || groupHeld > bestHeld || (groupHeld == bestHeld && id < *best)) {
            best = id;
            bestHeld = groupHeld;
        }
    }
    return best;
}

std::optional<uint64_t> SharedTotal::OldestLingering(const Choice& choice, const std::string& newcomer,
                                                     TimePoint now) const {
    if (_takes.Of(newcomer, now) > Seldom) return std::nullopt;
    std::optional<uint64_t> oldest;
    TimePoint since = TimePoint::max();
    for (const auto& [id, holding] : _holdings) {
        if (holding.Now != State::Lingering || !holding.OnGiveWay || choice.Has(id) || holding.Since >= since) continue;
        oldest = id;
        since = holding.Since;
    }
    return oldest;
}

double SharedTotal::Waited(const Waiting& waiting, TimePoint now) {
    const double halfLives = Seconds(now - waiting.PastAt) / Seconds(WaitedHalfLife);
    return waiting.Past * std::exp2(-std::max(halfLives, 0.0)) + static_cast<double>(waiting.Count) * Seconds(now) -
           waiting.SinceSum;
}

double SharedTotal::Waited(std::string_view group, TimePoint now) const {
    const auto waiting = _waiting.find(group);
    return waiting == _waiting.end() ? _waited.Of(group, now) : Waited(waiting->second, now);
}

std::optional<uint64_t> SharedTotal::OfTheLongestWaiting(const Choice& choice, const std::string& newcomer,
                                                         TimePoint now) const {
    const double floor = LongerFactor * Waited(newcomer, now) + LongerGraces * Seconds(_limits.Grace);
    // Only an address that has a holding waiting now can have waited long lately; a look at each, without a copy.
    std::string_view passedOver;
    for (int tries = 0; tries < 4; ++tries) {
        std::string_view longest;
        double longestWaited = floor;
        for (const auto& [group, waiting] : _waiting) {
            if (group == newcomer || group == passedOver) continue;
            if (const double waited = Waited(waiting, now); waited >= longestWaited) {
                longest = group;
                longestWaited = waited;
            }
        }
        if (longest.empty()) return std::nullopt;
        for (const auto& [id, holding] : _holdings) {
            if (holding.Group == longest && holding.MayGiveWay() && !choice.Has(id)) return id;
        }
        // All of that address' holdings are chosen already.
        passedOver = longest;
    }
    return std::nullopt;
}

void SharedTotal::StartWaiting(const Holding& holding) {
    if (!holding.IsWaiting() || _limits.Grace <= std::chrono::steady_clock::duration::zero()) return;
    auto [waiting, isNew] = _waiting.try_emplace(holding.Group);
    if (isNew) waiting->second = {.Past = _waited.Of(holding.Group, holding.Since), .PastAt = holding.Since};
    ++waiting->second.Count;
    waiting->second.SinceSum += Seconds(holding.Since);
}

void SharedTotal::StopWaiting(const Holding& holding, TimePoint now) {
    if (!holding.IsWaiting() || _limits.Grace <= std::chrono::steady_clock::duration::zero()) return;
    const auto waiting = _waiting.find(holding.Group);
    Waiting& group = waiting->second;
    group.Past = Waited({.Past = group.Past, .PastAt = group.PastAt}, now) + Seconds(now - holding.Since);
    group.PastAt = now;
    group.SinceSum -= Seconds(holding.Since);
    if (--group.Count > 0) return;
    // What it waited is kept with the others' from now on; `RecentUse` counts it from nothing.
    _waited.Add(holding.Group, group.Past - _waited.Of(holding.Group, now), now);
    _waiting.erase(waiting);
}

size_t SharedTotal::Held() const {
    const MutexLock lock(_mutex);
    return _held;
}

size_t SharedTotal::HeldBy(std::string_view address) const {
    const MutexLock lock(_mutex);
    const auto entry = _byGroup.find(GroupOf(address));
    return entry == _byGroup.end() ? 0 : entry->second;
}

size_t SharedTotal::GivenWay() const {
    const MutexLock lock(_mutex);
    return _givenWay;
}

void SharedTotal::Release(uint64_t id) {
    const MutexLock lock(_mutex);
    // One that gave way has been counted out already.
    const auto holding = _holdings.find(id);
    if (holding == _holdings.end()) return;
    if (holding->second.IsWaiting()) StopWaiting(holding->second, _now());
    if (const auto entry = _byGroup.find(holding->second.Group); (entry->second -= holding->second.Amount) == 0)
        _byGroup.erase(entry);
    _held -= holding->second.Amount;
    _holdings.erase(holding);
}

bool SharedTotal::Change(uint64_t id, State state) {
    const MutexLock lock(_mutex);
    const auto holding = _holdings.find(id);
    // One that was asked to give way has been counted out already.
    if (holding == _holdings.end()) return false;
    const TimePoint now = _now();
    StopWaiting(holding->second, now);
    holding->second.Now = state;
    holding->second.Since = now;
    StartWaiting(holding->second);
    return true;
}

std::string SharedTotal::GroupOf(std::string_view address) {
    const std::string text(address);
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) != 1) return text;

    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        char v4[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &v6.s6_addr[12], v4, sizeof v4);
        return v4;
    }
    std::fill(std::begin(v6.s6_addr) + 8, std::end(v6.s6_addr), 0);
    std::array<char, INET6_ADDRSTRLEN> network{};
    inet_ntop(AF_INET6, &v6, network.data(), network.size());
    return std::string(network.data()) + "/64";
}

} // namespace vexa
