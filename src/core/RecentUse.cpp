/*
 * Keeps each count with its time and works out the decay when it is read, so idle entries need no
 * upkeep.
 */
#include "core/RecentUse.h"

#include <algorithm>
#include <cmath>

namespace vexa {

double RecentUse::Decayed(const Counted& counted, TimePoint now) const {
    // An earlier time counts as no time passed; a negative age would make the count grow.
    if (now <= counted.At) return counted.Uses;
    const double halfLives = std::chrono::duration<double>(now - counted.At) / _halfLife;
    // With a half-life of 10 s, 8 uses counted 20 s ago are worth 8 * 2^-2 = 2.
    return counted.Uses * std::exp2(-halfLives);
}

void RecentUse::Add(const std::string& address, double amount, TimePoint now) {
    auto counted = _counts.find(address);
    if (counted == _counts.end()) {
        if (_counts.size() >= _mostAddresses) {
            // A scan only once the table is full, and then only for an address that it does not know.
            _counts.erase(
                std::ranges::min_element(_counts, {}, [&](const auto& entry) { return Decayed(entry.second, now); }));
        }
        counted = _counts.emplace(address, Counted{0, now}).first;
    }
    // The time never moves back, or the same stretch would be decayed twice.
    counted->second = {Decayed(counted->second, now) + amount, std::max(now, counted->second.At)};
}

double RecentUse::Of(std::string_view address, TimePoint now) const {
    const auto counted = _counts.find(address);
    return counted == _counts.end() ? 0 : Decayed(counted->second, now);
}

} // namespace vexa
