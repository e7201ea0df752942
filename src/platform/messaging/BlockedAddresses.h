#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexa {

/// A few IPv4 addresses whose datagrams the system throws away for a while, before they reach a socket's queue, so
/// that an address which floods the socket costs the reader nothing and crowds nobody's datagrams out of the queue.
class BlockedAddresses {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr size_t MaxBlocked = 64;
    static constexpr std::chrono::seconds BlockTime{2};

    /// `socket` must outlive this.
    explicit BlockedAddresses(int socket) : _socket(socket) {}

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

    void Install() const;

    int _socket;
    std::vector<Entry> _blocked;
    bool _isChanged = false;
};

} // namespace vexa
