#pragma once

#include <enet/enet.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vexa {

/// Keeps count of a server's peers in ENet's handshake, which have been answered and have not answered back, and
/// names those to give up: the oldest when a newcomer finds every place taken, and those that took too long. The
/// addresses that have finished a handshake are remembered, so that a client who has been here before is not pushed
/// out by connects whose sources were forged.
class Handshakes {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    struct Limits {
        size_t Total = 0;
        size_t PerAddress = 0;
        std::chrono::steady_clock::duration Time{};
        /// Addresses that have finished a handshake, remembered at most.
        size_t Remembered = 0;
    };

    /// `host` must outlive this.
    Handshakes(const ENetHost& host, Limits limits);

    /// The handshake that gives way to a connect from `from`, if it has its address' most or every place is taken:
    /// the address' own oldest, or else the oldest of an address that has never finished one, or the oldest of all.
    /// Nothing if there is room, or `from` is in a handshake already and sends the same connect again (`connectId`, as
    /// it came): a connect with another number from there opens a handshake of its own, and takes a place like any.
    ENetPeer* GivingWayTo(const ENetAddress& from, enet_uint32 connectId, TimePoint now);

    /// The handshakes that have gone on longer than their time.
    std::vector<ENetPeer*> Late(TimePoint now);

    /// Forgets the handshake of `peer`, which is being given up.
    void Forget(const ENetPeer& peer);

    /// A peer from `address` (in network order) has finished its handshake, or lost the link that it had: it is
    /// remembered as the latest, so that the addresses forgotten first are those not seen for longest, never one whose
    /// player has just gone and is coming back.
    void Answered(uint32_t address);

private:
    struct Started {
        enet_uint32 ConnectId = 0;
        TimePoint At;
    };

    /// Notes when each handshake was first seen, and forgets those that have ended.
    void Note(TimePoint now);

    /// Whether a peer may be in a handshake that `Note` has not seen end: one was noted, or a connect has come since.
    bool MayHandshake() const { return _noted > 0 || _isConnectComing; }

    const ENetHost& _host;
    const Limits _limits;
    /// For each peer, by its number, while its handshake lasts.
    std::vector<std::optional<Started>> _started;
    /// How many of those are noted, and whether a connect has come since the last `Note`, which opens a handshake as
    /// ENet reads it: until then, no peer can be in one, and none has to be looked at.
    size_t _noted = 0;
    bool _isConnectComing = true;
    /// Each address remembered, with when it was last told of; and those times in order, some of them outdone by a
    /// later one of the same address.
    std::unordered_map<uint32_t, uint64_t> _answered;
    std::deque<std::pair<uint32_t, uint64_t>> _answeredInOrder;
    uint64_t _lastAnswer = 0;
};

} // namespace vexa
