#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vexa {

/// Counts what each address has sent in the current second, so that a socket can ignore the datagrams of one that
/// sends far more than any player's game does before anything reads them. However many addresses send, it remembers
/// only a fixed number: an address it has forgotten starts afresh, so forgetting only ever lets more through.
class DatagramRates {
public:
    /// A playing game sends a few dozen datagrams a second; this leaves room for a slow line that delivers a few
    /// seconds of them at once, and for a household on one address, each of whose links adds as much again.
    static constexpr uint32_t PerLinkPerSecond = 1'000;

    static constexpr size_t Remembered = 4'096;

    /// `key` scatters the addresses, so that a sender cannot pick those whose counts it pushes out.
    explicit DatagramRates(uint64_t key) : _key(key) {}

    /// Whether a datagram from `address` that comes at `nowMilliseconds` is within its address' share.
    /// `countLinks(address)` tells how many links the address holds; it is asked at most once a second for each
    /// address, and only of one that has sent more than a single link's share.
    template <class CountLinks>
    bool Admit(uint32_t address, uint32_t nowMilliseconds, CountLinks&& countLinks) {
        Count& count = Find(address, nowMilliseconds);
        if (++count.Datagrams <= PerLinkPerSecond * (1 + count.Links)) return true;
        if (count.AreLinksCounted) return false;

        count.AreLinksCounted = true;
        count.Links = static_cast<uint32_t>(countLinks(address));
        return count.Datagrams <= PerLinkPerSecond * (1 + count.Links);
    }

private:
    static constexpr size_t Ways = 4;
    static constexpr uint32_t SecondMilliseconds = 1'000;

    struct Count {
        uint32_t Address = 0;
        uint32_t SecondStartedAt = 0;
        uint32_t Datagrams = 0;
        uint32_t Links = 0;
        bool IsUsed = false;
        bool AreLinksCounted = false;
    };

    Count& Find(uint32_t address, uint32_t now);

    uint64_t _key;
    std::array<Count, Remembered> _counts{};
};

} // namespace vexa
