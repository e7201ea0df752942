#pragma once

#include "core/Mutex.h"
#include "core/RecentUse.h"

#include <chrono>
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
/// another. With a grace, holdings that wait rather than work give way first, whatever the addresses hold (below).
/// Safe to use from any thread.
class SharedTotal {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    struct Limits {
        size_t Total;
        size_t PerAddress;
        /// When the total is full, a holding that may give way and has been taken (or resumed) longer than this ago
        /// gives way by age, whatever its address holds, after those that are idle; and then one of the address that
        /// has lately held far longer than the newcomer without working, so that a crowd whose members take turns at
        /// holding every place still lets in a caller who holds little; last, what lingers, to a newcomer that has
        /// taken little lately. Zero: only the shares decide.
        std::chrono::steady_clock::duration Grace = {};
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

        /// From now on it is never asked to give way; false if it has been asked already, and so holds nothing. The
        /// two cannot cross: a holding is either kept or asked.
        bool Keep();

        /// It waits for work, and may give way again, before any that works and whatever its address holds; false if
        /// it has been asked already.
        bool Idle();

        /// It works again, but may give way as when it was taken, its grace counted from now; false if it has been
        /// asked already.
        bool Resume();

        /// It waits for as long as its holder wants (a stream, say), and is not idle: it gives way as the shares say,
        /// to a newcomer whose address has held far less without working than its own, and, oldest first, to a
        /// newcomer that has taken little lately; false if it has been asked already.
        bool Linger();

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

    /// `now` reads the time by which the grace is counted.
    SharedTotal(Limits limits, std::function<TimePoint()> now = &std::chrono::steady_clock::now)
        : _limits(limits), _now(std::move(now)) {}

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
    enum class State { MayGiveWay, Idle, Lingering, Kept };

    struct Holding {
        std::string Group;
        size_t Amount;
        GiveWay OnGiveWay;
        State Now = State::MayGiveWay;
        /// When it was taken, resumed or went idle.
        TimePoint Since = {};

        bool MayGiveWay() const { return OnGiveWay && Now != State::Kept; }
        /// It may give way, and has not yet been kept, nor gone idle or lingering.
        bool IsWaiting() const { return OnGiveWay && Now == State::MayGiveWay; }
    };

    /// The holdings of one group that wait now, the sum of the times since which each has, in seconds, and what the
    /// group waited before, as of `PastAt`, which halves as `_waited` does.
    struct Waiting {
        size_t Count = 0;
        double SinceSum = 0;
        double Past = 0;
        TimePoint PastAt = {};
    };

    /// Choices of holdings that are to give way, and what each group gives up by them.
    struct Choice {
        std::vector<uint64_t> Chosen;
        std::map<std::string_view, size_t> GivenUp;

        void Add(uint64_t id, const Holding& holding);
        bool Has(uint64_t id) const;
        size_t Left(const std::map<std::string, size_t, std::less<>>& byGroup, std::string_view group) const;
    };

    void Release(uint64_t id) EXCLUDES(_mutex);
    bool Change(uint64_t id, State state) EXCLUDES(_mutex);
    /// The holding that has been idle longest, then the one that has outstayed its grace longest, of `group` alone if
    /// it is given.
    std::optional<uint64_t> OldestWaiting(const Choice& choice, TimePoint now, std::string_view group = {}) const
        REQUIRES(_mutex);
    /// The oldest holding of the group that holds the most and may give way, if that group would still hold at least
    /// `floor` without it.
    std::optional<uint64_t> NextToGiveWay(const Choice& choice, size_t floor, const std::string& newcomer) const
        REQUIRES(_mutex);
    /// The holding that has lingered longest, if the newcomer has taken little lately.
    std::optional<uint64_t> OldestLingering(const Choice& choice, const std::string& newcomer, TimePoint now) const
        REQUIRES(_mutex);
    /// The oldest holding that may give way, of the group that has lately held the longest without working (before it
    /// was kept, idle or lingering), if that is far longer than the newcomer has.
    std::optional<uint64_t> OfTheLongestWaiting(const Choice& choice, const std::string& newcomer, TimePoint now) const
        REQUIRES(_mutex);
    /// What `group` has lately held without working, in seconds, and holds so now.
    double Waited(std::string_view group, TimePoint now) const REQUIRES(_mutex);
    static double Waited(const Waiting& waiting, TimePoint now);
    void StartWaiting(const Holding& holding) REQUIRES(_mutex);
    /// Counts the time that a holding spent before it was kept, idle or lingering, or went.
    void StopWaiting(const Holding& holding, TimePoint now) REQUIRES(_mutex);

    static constexpr std::chrono::seconds WaitedHalfLife{10};

    const Limits _limits;
    const std::function<TimePoint()> _now;
    mutable Mutex _mutex;
    RecentUse _takes GUARDED_BY(_mutex){std::chrono::seconds(10)};
    /// Seconds held without working, by the groups that have no holding that waits now.
    RecentUse _waited GUARDED_BY(_mutex){WaitedHalfLife};
    /// The holdings that wait now, by group.
    std::map<std::string, Waiting, std::less<>> _waiting GUARDED_BY(_mutex);
    /// Oldest first.
    std::map<uint64_t, Holding> _holdings GUARDED_BY(_mutex);
    std::map<std::string, size_t, std::less<>> _byGroup GUARDED_BY(_mutex);
    size_t _held GUARDED_BY(_mutex) = 0;
    size_t _givenWay GUARDED_BY(_mutex) = 0;
    uint64_t _nextId GUARDED_BY(_mutex) = 0;
};

} // namespace vexa
