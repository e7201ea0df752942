/*
 * Puts a UDP relay between a client and the match server, so that datagrams can get lost at the
 * rate set in Loss. RelayedTransport wraps a client transport, points it at the relay instead of
 * the server and forwards datagrams both ways. Nothing runs in the background: datagrams move on
 * only during Flush and Poll.
 */
#include "tests/journeys/support/LoopbackLine.h"

#include <enet/enet.h>

namespace vexa {

// ENet keeps one time for the whole process, in 32-bit milliseconds, which wrap after about 49
// days. Counting from DefaultStart keeps the numbers small.
void SetUdpTime(const Clock& clock) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(clock.Now() - ManualClock::DefaultStart);
    enet_time_set(static_cast<enet_uint32>(now.count()));
}

class LoopbackLine::RelayedTransport final : public ITransport {
public:
    explicit RelayedTransport(LoopbackLine& line) : _line(line), _transport(line._network.CreateClient()) {
        enet_address_set_host_ip(&_relayAddress, "127.0.0.1");
        if (!_transport || enet_socket_bind(_relay, &_relayAddress) != 0) throw std::runtime_error("No UDP socket");
        // Binding to port 0 lets the system choose a free port, which is read back here for Open
        // to use.
        enet_socket_get_address(_relay, &_relayAddress);
        enet_socket_set_option(_relay, ENET_SOCKOPT_NONBLOCK, 1);
    }

    ~RelayedTransport() override { enet_socket_destroy(_relay); }

    std::optional<LinkId> Open(const std::string& address) override {
        // "host:7000" splits at its last colon; the host must be a numeric IP.
        const size_t colon = address.rfind(':');
        enet_address_set_host_ip(&_server, address.substr(0, colon).c_str());
        _server.port = static_cast<enet_uint16>(std::stoi(address.substr(colon + 1)));
        return _transport->Open("127.0.0.1:" + std::to_string(_relayAddress.port));
    }

    void Send(LinkId link, std::span<const uint8_t> packet, MessageSendMode mode) override {
        _transport->Send(link, packet, mode);
    }

    void Close(LinkId link) override { _transport->Close(link); }
    void Drop(LinkId link) override { _transport->Drop(link); }
    uint16_t Port() const override { return _transport->Port(); }

    void Flush() override {
        SetUdpTime(_line._clock);
        _transport->Flush();
        Relay();
    }

    std::optional<TransportEvent> Poll() override {
        // Relaying first lets waiting datagrams reach this poll; relaying again afterwards sends
        // on what the poll itself sent.
        Relay();
        SetUdpTime(_line._clock);
        auto event = _transport->Poll();
        Relay();
        return event;
    }

private:
    void Relay() {
        std::array<uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> bytes;
        for (ENetAddress sender;;) {
            ENetBuffer datagram{bytes.data(), bytes.size()};
            const int length = enet_socket_receive(_relay, &sender, &datagram, 1);
            // The socket does not block, so this ends the loop once nothing is waiting, or on an
            // error.
            if (length <= 0) return;
            if (std::bernoulli_distribution(_line.Loss)(_line.Chance)) continue;

            // The port alone tells the directions apart. The client's address is learnt from its
            // own datagrams, so replies have somewhere to go.
            const bool isFromServer = sender.port == _server.port;
            if (!isFromServer) _client = sender;
            // Without this the whole buffer would be sent instead of the bytes received.
            datagram.dataLength = static_cast<size_t>(length);
            enet_socket_send(_relay, isFromServer ? &_client : &_server, &datagram, 1);
        }
    }

    LoopbackLine& _line;
    std::unique_ptr<ITransport> _transport;
    ENetSocket _relay = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    ENetAddress _relayAddress{};
    ENetAddress _client{};
    ENetAddress _server{};
};

std::unique_ptr<ITransport> LoopbackLine::CreateClient() {
    return std::make_unique<RelayedTransport>(*this);
}

} // namespace vexa
