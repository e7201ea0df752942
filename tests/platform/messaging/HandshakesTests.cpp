#include "platform/messaging/Handshakes.h"

#include <gtest/gtest.h>

#include <array>

namespace vexa {
namespace {

using namespace std::chrono_literals;

/// A server's host of four peers, for two handshakes at most, which remembers two addresses.
class HandshakesTest : public testing::Test {
protected:
    /// Peer `number` answers a connect from `address`, and a connect from another address then comes: the peer that
    /// gives way to that, if any.
    ENetPeer* Handshake(size_t number, enet_uint32 address) {
        _peers[number].state = ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
        _peers[number].address = {.host = address, .port = 1};
        _peers[number].connectID = static_cast<enet_uint32>(number + 1);
        _now += 1ms;
        return _handshakes.GivingWayTo({.host = Newcomer, .port = 1}, 0, _now);
    }

    static constexpr enet_uint32 Newcomer = 99;

    static ENetHost HostOf(std::array<ENetPeer, 4>& peers) {
        for (size_t number = 0; number < peers.size(); ++number)
            peers[number].incomingPeerID = static_cast<enet_uint16>(number);
        ENetHost host{};
        host.peers = peers.data();
        host.peerCount = peers.size();
        return host;
    }

    std::array<ENetPeer, 4> _peers{};
    ENetHost _host = HostOf(_peers);
    Handshakes _handshakes{_host, {.Total = 2, .PerAddress = 16, .Time = 2s, .Remembered = 2}};
    Handshakes::TimePoint _now{};
};

TEST_F(HandshakesTest, ForgetFirstTheAddressesNotSeenForLongest) {
    // 1 finished a handshake first, but is seen again after 2, and so outlasts it when 3 comes.
    for (const enet_uint32 address : {1, 2, 1, 3}) _handshakes.Answered(address);

    EXPECT_EQ(Handshake(0, 1), nullptr);
    // The places are full: the stranger gives way, though it is the newer.
    EXPECT_EQ(Handshake(1, 2), &_peers[1]);
}

TEST_F(HandshakesTest, ForgetAnAddressThatCameOftenOnceOthersCameSince) {
    for (int time = 0; time < 10'000; ++time) _handshakes.Answered(1);
    _handshakes.Answered(2);
    _handshakes.Answered(3);

    EXPECT_EQ(Handshake(0, 1), nullptr);
    EXPECT_EQ(Handshake(1, 3), &_peers[0]);
}

} // namespace
} // namespace vexa
