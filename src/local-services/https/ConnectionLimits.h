#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace vexa::services {

/// Counts the connections that are open, in all and per caller's address, so that no caller can hold what the others
/// need. Safe to use from any thread.
class ConnectionLimits {
public:
    /// Each open connection has a thread.
    static constexpr size_t MaxOpen = 512;

    /// A game keeps a ticket stream open and makes a call or two beside it; a few players may share an address.
    static constexpr size_t MaxOpenPerAddress = 32;

    /// A caller that has not finished its handshake has proved nothing yet, not even that it speaks TLS.
    static constexpr size_t MaxHandshakingPerAddress = 8;

    /// One connection's room, held from when it is let in until it is dropped.
    class Place {
    public:
        Place(ConnectionLimits& limits, std::string address) : _limits(&limits), _address(std::move(address)) {}
        Place(Place&& other) noexcept
            : _limits(std::exchange(other._limits, nullptr)),
              _address(std::move(other._address)),
              _isHandshaking(other._isHandshaking) {}
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        Place& operator=(Place&&) = delete;
        ~Place();

        void EndHandshake();

    private:
        ConnectionLimits* _limits;
        std::string _address;
        bool _isHandshaking = true;
    };

    /// Room for a new connection from `address`, or nothing if that would pass a limit.
    std::optional<Place> TryAdmit(const std::string& address);

private:
    struct Count {
        size_t Open = 0;
        size_t Handshaking = 0;
    };

    void Release(const std::string& address, bool isHandshaking);

    std::mutex _mutex;
    size_t _open = 0;
    std::map<std::string, Count> _byAddress;
};

} // namespace vexa::services
