#include "core/SharedTotal.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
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

void SharedTotal::Share::Keep() {
    if (_total) _total->Keep(_id);
}

void SharedTotal::Share::Release() {
    if (auto* total = std::exchange(_total, nullptr)) total->Release(_id);
}

std::optional<SharedTotal::Share> SharedTotal::TryTake(std::string_view address, size_t amount, GiveWay giveWay) {
    std::vector<GiveWay> toAsk;
    std::optional<Share> share;
    {
        const MutexLock lock(_mutex);
        std::string group = GroupOf(address);
        const auto own = _byGroup.find(group);
        const size_t mine = own == _byGroup.end() ? 0 : own->second;
        if (mine + amount > _limits.PerAddress || amount > _limits.Total) return std::nullopt;

        if (_held + amount > _limits.Total) {
            // A crowd that is turned away again and again costs no more than a look at who holds the most.
            const bool anyoneHoldsMore = std::ranges::any_of(
                _byGroup, [&](const auto& entry) { return entry.first != group && entry.second > mine + amount; });
            if (!anyoneHoldsMore) return std::nullopt;

            // Choose first, and let go only if enough room can be made.
            std::vector<uint64_t> chosen;
            std::map<std::string_view, size_t> givenUp;
            size_t total = _held;
            while (total + amount > _limits.Total) {
                const auto victim = NextToGiveWay(givenUp, mine + amount, group, chosen);
                if (!victim) return std::nullopt;
                const Holding& holding = _holdings.at(*victim);
                chosen.push_back(*victim);
                givenUp[holding.Group] += holding.Amount;
                total -= holding.Amount;
            }

            for (const uint64_t id : chosen) {
                const auto holding = _holdings.find(id);
                if (const auto entry = _byGroup.find(holding->second.Group);
                    (entry->second -= holding->second.Amount) == 0)
                    _byGroup.erase(entry);
                _held -= holding->second.Amount;
                toAsk.push_back(std::move(holding->second.OnGiveWay));
                _holdings.erase(holding);
                ++_givenWay;
            }
        }

        const uint64_t id = _nextId++;
        _holdings.emplace(id, Holding{group, amount, std::move(giveWay)});
        _byGroup[std::move(group)] += amount;
        _held += amount;
        share.emplace(Share(*this, id, amount));
    }
    for (const GiveWay& ask : toAsk) ask();
    return share;
}

std::optional<uint64_t> SharedTotal::NextToGiveWay(const std::map<std::string_view, size_t>& givenUp, size_t floor,
                                                   const std::string& newcomer,
                                                   const std::vector<uint64_t>& chosen) const {
    // The oldest holding of each group that may give way.
    std::map<std::string_view, uint64_t> oldest;
    for (const auto& [id, holding] : _holdings) {
        if (!holding.OnGiveWay || holding.Group == newcomer || std::ranges::find(chosen, id) != chosen.end()) continue;
        oldest.try_emplace(holding.Group, id);
    }

    std::optional<uint64_t> best;
    size_t bestHeld = 0;
    for (const auto& [group, id] : oldest) {
        const auto given = givenUp.find(group);
        const size_t groupHeld = _byGroup.find(group)->second - (given == givenUp.end() ? 0 : given->second);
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
    if (const auto entry = _byGroup.find(holding->second.Group); (entry->second -= holding->second.Amount) == 0)
        _byGroup.erase(entry);
    _held -= holding->second.Amount;
    _holdings.erase(holding);
}

void SharedTotal::Keep(uint64_t id) {
    GiveWay dropped;
    const MutexLock lock(_mutex);
    if (const auto holding = _holdings.find(id); holding != _holdings.end())
        dropped = std::move(holding->second.OnGiveWay);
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
