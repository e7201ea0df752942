#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexa {

/// A few IPv4 addresses whose datagrams the system throws away for a while, before they reach a socket's queue, so
/// that an address which floods the socket costs the reader nothing and crowds nobody's datagrams out of the queue.
/// The system also throws away, from everyone, the datagrams that the reader could not take: empty ones, and those
/// longer than it reads. ENet takes either for an empty socket or a broken one and stops reading until its next call,
/// so a stream of them would keep everyone else's waiting, and it would never see where they came from.
class BlockedAddresses {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr size_t MaxBlocked = 64;
    static constexpr std::chrono::seconds BlockTime{2};

    /// `socket` must outlive this; the reader takes datagrams of up to `longestDatagram` bytes.
    BlockedAddresses(int socket, size_t longestDatagram);

    /// Whether the system screens the socket's datagrams. Without it, the reader alone ignores those it must.
    bool IsScreening() const { return _isScreening; }

    /// Blocks `address` (in network order) from `now` on; nothing if it is blocked already or the list is full.
    void Block(uint32_t address, TimePoint now);

    /// Lets the addresses whose time is up in again, and tells the system of every change since the last call.
    void Update(TimePoint now);

    bool IsBlocked(uint32_t address) const;

private:
    struct Entry {
        uint32_t Address;
        TimePoint Until;
    };

    bool Install() const;

    int _socket;
    size_t _longestDatagram;
    std::vector<Entry> _blocked;
    bool _isChanged = false;
    bool _isScreening = false;
};

} // namespace vexa
