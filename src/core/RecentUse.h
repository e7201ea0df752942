#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace vexa {

/// How much each address has used something lately: every use counts (one, or what it is worth), and what was counted
/// halves every `HalfLife`, so that an address that stopped long ago counts as one that never began. At most
/// `MostAddresses` are kept; a newcomer takes the place of the one that counts least. Not safe to share between threads
/// by itself.
class RecentUse {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit RecentUse(std::chrono::steady_clock::duration halfLife, size_t mostAddresses = 4096)
        : _halfLife(halfLife), _mostAddresses(mostAddresses) {}

    /// One use by `address` (a group, as `SharedTotal::GroupOf` makes it) at `now`.
    void Count(const std::string& address, TimePoint now) { Add(address, 1, now); }

    /// A use by `address` worth `amount`.
    void Add(const std::string& address, double amount, TimePoint now);

    /// What `address` has used lately, as of `now`.
    double Of(std::string_view address, TimePoint now) const;

private:
    struct Counted {
        double Uses;
        TimePoint At;
    };

    double Decayed(const Counted& counted, TimePoint now) const;

    std::chrono::steady_clock::duration _halfLife;
    size_t _mostAddresses;
    std::map<std::string, Counted, std::less<>> _counts;
};

} // namespace vexa
