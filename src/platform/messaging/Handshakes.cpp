#include "platform/messaging/Handshakes.h"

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
        if (peer.address.host == from.host && peer.address.port == from.port && peer.connectID == connectId)
            return nullptr;
        ++count;
        if (older(oldest, peer)) oldest = &peer;
        if (!_answered.contains(peer.address.host) && older(oldestOfStranger, peer)) oldestOfStranger = &peer;
        if (peer.address.host != from.host) continue;
        ++ofAddress;
        if (older(oldestOfAddress, peer)) oldestOfAddress = &peer;
    }
    if (ofAddress >= _limits.PerAddress) return oldestOfAddress;
    if (count >= _limits.Total) return oldestOfStranger ? oldestOfStranger : oldest;
    return nullptr;
}

std::vector<ENetPeer*> Handshakes::Late(TimePoint now) {
    Note(now);
    std::vector<ENetPeer*> late;
    for (ENetPeer& peer : std::span(_host.peers, _host.peerCount)) {
        const auto& started = _started[peer.incomingPeerID];
        if (started && now - started->At >= _limits.Time) late.push_back(&peer);
    }
    return late;
}

void Handshakes::Forget(const ENetPeer& peer) {
    _started[peer.incomingPeerID].reset();
}

void Handshakes::Answered(uint32_t address) {
    if (!_answered.insert(address).second) return;
    _answeredInOrder.push_back(address);
    if (_answeredInOrder.size() <= _limits.Remembered) return;
    _answered.erase(_answeredInOrder.front());
    _answeredInOrder.pop_front();
}

void Handshakes::Note(TimePoint now) {
    for (const ENetPeer& peer : std::span(_host.peers, _host.peerCount)) {
        auto& started = _started[peer.incomingPeerID];
        if (!IsHandshaking(peer)) {
            started.reset();
        } else if (!started || started->ConnectId != peer.connectID) {
            started = Started{peer.connectID, now};
        }
    }
}

} // namespace vexa
