/*
 * Keeps a start time for each ENet peer in a handshake, indexed by peer number, and picks from
 * these which handshake to give up. The queries bring the table up to date from the live peer
 * states before they read it, unless no handshake can be open. Addresses told to `Answered` are
 * kept apart, in a map and a queue, and turn the choice towards strangers. Peers are only read
 * here; giving one up is left to the caller.
 */
#include "platform/messaging/Handshakes.h"

#include <algorithm>
#include <span>

namespace vexa {
namespace {

/// A server's peer that has been sent the answer to its connect, and has not acknowledged it.
bool IsHandshaking(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
}

} // namespace

Handshakes::Handshakes(const ENetHost& host, Limits limits) : _host(host), _limits(limits), _started(host.peerCount) {}

ENetPeer* Handshakes::GivingWayTo(const ENetAddress& from, enet_uint32 connectId, TimePoint now) {
    Note(now);
    // `Note` has just cleared this, and the connect being judged opens its handshake only later.
    // Without the flag `Late` could skip its scan and miss it.
    _isConnectComing = true;
    ENetPeer* oldest = nullptr;
    ENetPeer* oldestOfStranger = nullptr;
    ENetPeer* oldestOfAddress = nullptr;
    size_t count = 0;
    size_t ofAddress = 0;
    const auto older = [this](const ENetPeer* than, const ENetPeer& peer) {
        return !than || _started[peer.incomingPeerID]->At < _started[than->incomingPeerID]->At;
    };
    for (ENetPeer& peer : std::span(_host.peers, _host.peerCount)) {
        if (!_started[peer.incomingPeerID]) continue;
        // The same connect sent again already has its place, so nobody gives way to it, even at
        // the limit.
        if (peer.address.host == from.host && peer.address.port == from.port && peer.connectID == connectId)
            return nullptr;
        ++count;
        if (older(oldest, peer)) oldest = &peer;
        if (!_answered.contains(peer.address.host) && older(oldestOfStranger, peer)) oldestOfStranger = &peer;
        if (peer.address.host != from.host) continue;
        ++ofAddress;
        if (older(oldestOfAddress, peer)) oldestOfAddress = &peer;
    }
    // With `PerAddress` 2, a third connect displaces the older of its address' two, even while
    // `Total` leaves room.
    if (ofAddress >= _limits.PerAddress) return oldestOfAddress;
    if (count >= _limits.Total) return oldestOfStranger ? oldestOfStranger : oldest;
    return nullptr;
}

std::vector<ENetPeer*> Handshakes::Late(TimePoint now) {
    std::vector<ENetPeer*> late;
    if (!MayHandshake()) return late;
    Note(now);
    for (ENetPeer& peer : std::span(_host.peers, _host.peerCount)) {
        const auto& started = _started[peer.incomingPeerID];
        if (started && now - started->At >= _limits.Time) late.push_back(&peer);
    }
    return late;
}

void Handshakes::Forget(const ENetPeer& peer) {
    auto& started = _started[peer.incomingPeerID];
    // Counts down only for a filled entry, or the unsigned count could wrap below zero.
    if (started) --_noted;
    started.reset();
}

void Handshakes::Answered(uint32_t address) {
    _answered[address] = ++_lastAnswer;
    _answeredInOrder.emplace_back(address, _lastAnswer);
    const auto isOutdone = [this](const std::pair<uint32_t, uint64_t>& told) {
        const auto latest = _answered.find(told.first);
        return latest == _answered.end() || latest->second != told.second;
    };
    // An address that comes back again and again leaves a trail of outdone times, which is swept away once it is as
    // long as what is remembered.
    if (_answeredInOrder.size() > 2 * _limits.Remembered + 1) std::erase_if(_answeredInOrder, isOutdone);
    // With `Remembered` 2, hearing A, B, A, C drops A's first pair as outdone and then forgets B,
    // since A was heard again after it.
    while (!_answeredInOrder.empty() &&
           (_answered.size() > _limits.Remembered || isOutdone(_answeredInOrder.front()))) {
        if (!isOutdone(_answeredInOrder.front())) _answered.erase(_answeredInOrder.front().first);
        _answeredInOrder.pop_front();
    }
}

void Handshakes::Note(TimePoint now) {
    _isConnectComing = false;
    _noted = 0;
    for (const ENetPeer& peer : std::span(_host.peers, _host.peerCount)) {
        auto& started = _started[peer.incomingPeerID];
        if (!IsHandshaking(peer)) {
            started.reset();
            continue;
        }
        // ENet reuses peers, so another connect number in the same place is a new handshake and
        // must not inherit the old start time.
        if (!started || started->ConnectId != peer.connectID) started = Started{peer.connectID, now};
        ++_noted;
    }
}

} // namespace vexa
