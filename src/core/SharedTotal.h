#pragma once

#include "core/Mutex.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa {

/// Something that every caller draws on and the process can afford only so much of: connection places, threads,
/// bytes held for requests, seats. No address holds more than its share, and when the total is full the address that
/// holds the most gives way to a newcomer, by giving up its oldest holding that may still be given up (a connection
/// that has not yet sent a whole request, say). So a crowd of addresses, each under its share, cannot shut out
/// another. Safe to use from any thread.
class SharedTotal {
public:
    struct Limits {
        size_t Total;
        size_t PerAddress;
    };

    /// Asked of a holding that is to make room: it must let go of what it holds soon, on its own thread (a connection
    /// shuts its socket down, say). It is called with no lock of the total's held, from the newcomer's thread. Its
    /// share no longer counts from that moment.
    using GiveWay = std::function<void()>;

    /// What one holder holds, given back as this goes.
    class Share {
    public:
        Share(Share&& other) noexcept
            : _total(std::exchange(other._total, nullptr)), _id(other._id), _amount(other._amount) {}
        Share& operator=(Share&& other) noexcept;
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share() { Release(); }

        /// From now on it is never asked to give way.
        void Keep();

        /// Gives it back before it goes.
        void Release();

        size_t Amount() const { return _amount; }

    private:
        friend class SharedTotal;
        Share(SharedTotal& total, uint64_t id, size_t amount) : _total(&total), _id(id), _amount(amount) {}

        SharedTotal* _total;
        uint64_t _id;
        size_t _amount;
    };

    SharedTotal(Limits limits) : _limits(limits) {}

    SharedTotal(const SharedTotal&) = delete;
    SharedTotal& operator=(const SharedTotal&) = delete;

    /// `amount` of the total for `address`, or nothing if that would pass the address's share, or if the total is full
    /// and room cannot be made by holders that would still hold at least what the address then holds. With `giveWay`,
    /// the share may later be asked to make room for another address, until it is kept.
    std::optional<Share> TryTake(std::string_view address, size_t amount = 1, GiveWay giveWay = nullptr)
        EXCLUDES(_mutex);

    size_t Held() const EXCLUDES(_mutex);
    size_t HeldBy(std::string_view address) const EXCLUDES(_mutex);
    /// How many holdings have been asked to give way so far.
    size_t GivenWay() const EXCLUDES(_mutex);
    const Limits& GetLimits() const { return _limits; }

    /// The address by which shares are counted: an IPv4 address as it is (also one written as IPv6), an IPv6 address by
    /// its /64 network, which one household or one rented machine is given whole. Anything else as it is.
    static std::string GroupOf(std::string_view address);

private:
    struct Holding {
        std::string Group;
        size_t Amount;
        GiveWay OnGiveWay;
    };

    void Release(uint64_t id) EXCLUDES(_mutex);
    void Keep(uint64_t id) EXCLUDES(_mutex);
    /// The oldest holding of the group that holds the most and may give way, if that group would still hold at least
    /// `floor` without it; `givenUp` is what each group gives up already, for holdings `chosen` before.
    std::optional<uint64_t> NextToGiveWay(const std::map<std::string_view, size_t>& givenUp, size_t floor,
                                          const std::string& newcomer, const std::vector<uint64_t>& chosen) const
        REQUIRES(_mutex);

    const Limits _limits;
    mutable Mutex _mutex;
    /// Oldest first.
    std::map<uint64_t, Holding> _holdings GUARDED_BY(_mutex);
    std::map<std::string, size_t, std::less<>> _byGroup GUARDED_BY(_mutex);
    size_t _held GUARDED_BY(_mutex) = 0;
    size_t _givenWay GUARDED_BY(_mutex) = 0;
    uint64_t _nextId GUARDED_BY(_mutex) = 0;
};

} // namespace vexa
