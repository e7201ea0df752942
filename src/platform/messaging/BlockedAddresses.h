#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexa {

/// The system's screen on a server's socket, which throws datagrams away before they reach its queue or cost the reader
/// anything. It lets through only what has the shape of a datagram that ENet sends: a connect, or a datagram for one of
/// the server's peers that starts with one of ENet's commands; whatever else a flood sends, however many addresses
/// it comes from, goes no further. It also throws away, for a while, everything from a few IPv4 addresses that flood
/// the socket with datagrams of the right shape. An empty datagram or one longer than the reader takes is no client's
/// either: ENet takes one for an empty socket or a broken one and stops reading until its next call.
class BlockedAddresses {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr size_t MaxBlocked = 64;
    static constexpr std::chrono::seconds BlockTime{2};

    /// `socket` must outlive this; the reader takes datagrams of up to `longestDatagram` bytes, and the server has
    /// `peerCount` peers.
    BlockedAddresses(int socket, size_t longestDatagram, size_t peerCount);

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
    size_t _peerCount;
    std::vector<Entry> _blocked;
    bool _isChanged = false;
    bool _isScreening = false;
};

} // namespace vexa
