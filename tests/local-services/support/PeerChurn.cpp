#include "tests/local-services/support/PeerChurn.h"

#include <enet/enet.h>

#include <memory>

namespace vexa {

PeerChurn::PeerChurn(Plan plan) : _plan(std::move(plan)) {
    _threads.Start(&PeerChurn::Run, this);
}

void PeerChurn::Run() {
    ENetAddress near{};
    ENetAddress far{};
    enet_address_set_host_ip(&near, _plan.From.c_str());
    enet_address_set_host_ip(&far, _plan.Host.c_str());
    far.port = _plan.Port;
    const std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host(
        enet_host_create(&near, static_cast<size_t>(_plan.PeersPerRound), 1, 0, 0), enet_host_destroy);
    if (!host) return;

    auto nextRound = std::chrono::steady_clock::now();
    while (!_threads.IsDone()) {
        if (std::chrono::steady_clock::now() >= nextRound) {
            for (size_t index = 0; index < host->peerCount; ++index) enet_peer_reset(&host->peers[index]);
            for (int peer = 0; peer < _plan.PeersPerRound; ++peer) enet_host_connect(host.get(), &far, 1, 0);
            nextRound += _plan.RoundLength;
            ++Rounds;
        }
        ENetEvent event{};
        while (enet_host_service(host.get(), &event, 1) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) ++Connected;
            if (event.packet) enet_packet_destroy(event.packet);
        }
    }
}

} // namespace vexa
