#include "platform/messaging/UdpNetwork.h"

#include "core/GameLog.h"
#include "platform/messaging/DatagramReader.h"

#include <dlfcn.h>
#include <enet/enet.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>

namespace vexa {
namespace {

constexpr size_t ChannelCount = 1;
constexpr size_t MaxPacketBytes = 128 * 1024;
constexpr size_t ClientLinkCount = 1;

/// Longer than the silence that the layer above allows, so a line that is cut shows as a time-out there, and only
/// one that is up but keeps losing reliable packets is given up here.
constexpr enet_uint32 GiveUpAfterMilliseconds = 8'000;

/// The wait before a packet is sent again stops growing here, unless the round trip itself takes longer.
constexpr enet_uint32 LongestResendMilliseconds = 200;

/// Each peer holds a link from its first packet, so an address that opens peers by the thousand could fill them all
/// before one of them got as far as the layer above, which counts them. Once only this share of the links is left, an
/// address may have no more than a few peers in ENet's own handshake, so that the rest is for everyone else.
constexpr size_t ReservedShareOfLinks = 4;
constexpr size_t MaxHandshakesPerAddress = 16;

/// A server's socket holds this much that has come but not been read, as far as the system allows. ENet's own would
/// overflow when a thousand peers arrive at once, and the datagrams lost with it are everyone's; under a flood of a
/// million small datagrams a second, it rides out the tens of milliseconds for which a busy machine may keep the reader
/// from reading.
constexpr int ServerReceiveBufferBytes = 64 * 1024 * 1024;

/// An update reads every datagram that has been kept for it, but stops after this long so that a flood cannot hold up
/// the ticks that it has to send; what is left is read at the next update, 4 ms later. A tick is then late by a
/// quarter of its 40 ms at most. ENet itself reads no more than 256 at a call.
constexpr auto ReadingBudget = std::chrono::milliseconds(6);
constexpr enet_uint32 DatagramsReadAtOneCall = 256;

bool IsHandshaking(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer.state == ENET_PEER_STATE_CONNECTION_PENDING ||
           peer.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

std::string HostIp(const ENetAddress& address) {
    char text[64] = {};
    enet_address_get_host_ip(&address, text, sizeof text);
    return text;
}

std::optional<ENetAddress> Resolve(const std::string& host, uint16_t port) {
    ENetAddress address{ENET_HOST_ANY, port};
    if (enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
    return address;
}

std::optional<ENetAddress> Resolve(const std::string& hostAndPort) {
    const size_t colon = hostAndPort.rfind(':');
    if (colon == std::string::npos) return std::nullopt;

    uint16_t port = 0;
    const char* end = hostAndPort.data() + hostAndPort.size();
    const auto parsed = std::from_chars(hostAndPort.data() + colon + 1, end, port);
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    return Resolve(hostAndPort.substr(0, colon), port);
}

class UdpTransport;

/// The transport whose host this thread is servicing, for ENet's hook that sees each datagram first.
thread_local UdpTransport* serviced = nullptr;

struct Servicing {
    explicit Servicing(UdpTransport* transport) { serviced = transport; }
    Servicing(const Servicing&) = delete;
    Servicing& operator=(const Servicing&) = delete;
    ~Servicing() { serviced = nullptr; }
};

/// Whether ENet's reading of a socket is ours, below: not if the library was linked so that its calls to its own
/// functions cannot be taken over.
bool IsReadingOurs();

class UdpTransport final : public ITransport {
public:
    static std::unique_ptr<ITransport> Create(const ENetAddress* address, size_t maxLinks) {
        ENetHost* host = enet_host_create(address, maxLinks, ChannelCount, 0, 0);
        if (!host) return nullptr;

        auto transport = std::make_unique<UdpTransport>(host);
        if (address) {
            if (setsockopt(host->socket, SOL_SOCKET, SO_RCVBUFFORCE, &ServerReceiveBufferBytes,
                           sizeof ServerReceiveBufferBytes) != 0) {
                enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, ServerReceiveBufferBytes);
            }
            if (!IsReadingOurs()) {
                GameLog::Error("The match server's datagrams cannot be screened before ENet reads them, so a flood "
                               "of them is read as it comes");
            } else if (!transport->_reader.emplace(host->socket, ENET_PROTOCOL_MAXIMUM_MTU).IsScreening()) {
                GameLog::Warning("The system does not screen the match server's datagrams, so a flood from one "
                                 "address is ignored only as it is read");
            }
            host->intercept = [](ENetHost*, ENetEvent*) { return serviced && !serviced->Screen() ? 1 : 0; };
        }
        return transport;
    }

    explicit UdpTransport(ENetHost* host) : _host(host, enet_host_destroy) {
        _host->maximumPacketSize = MaxPacketBytes;
        _host->maximumWaitingData = 2 * MaxPacketBytes;
    }

    UdpTransport(const UdpTransport&) = delete;
    UdpTransport& operator=(const UdpTransport&) = delete;
    ~UdpTransport() override {
        ReportDrops(/*isLast=*/true);
        _reader.reset();
    }

    /// Gives ENet, which asks for one datagram at a time, the next that was kept for it: its length; 0 once there is
    /// none or the reading's budget is spent; -1 if the socket has failed. Nothing if `socket` is not this server's.
    std::optional<int> Receive(ENetSocket socket, ENetAddress& address, ENetBuffer& buffer) {
        if (!_reader || socket != _host->socket) return std::nullopt;
        if (_kept.empty() && !_reader->Take(_kept)) return -1;
        _isDrained = _kept.empty();
        if (_isDrained || std::chrono::steady_clock::now() - *_readingSince >= ReadingBudget) return 0;

        const DatagramReader::Datagram datagram = std::move(_kept.front());
        _kept.pop_front();
        const size_t bytes = std::min(datagram.Bytes.size(), buffer.dataLength);
        std::memcpy(buffer.data, datagram.Bytes.data(), bytes);
        address = {.host = datagram.From.Host, .port = ENET_NET_TO_HOST_16(datagram.From.Port)};
        return static_cast<int>(bytes);
    }

    std::optional<LinkId> Open(const std::string& address) override {
        const auto resolved = Resolve(address);
        ENetPeer* peer = resolved ? enet_host_connect(_host.get(), &*resolved, ChannelCount, 0) : nullptr;
        if (!peer) return std::nullopt;
        return Remember(peer);
    }

    void Send(LinkId link, std::span<const uint8_t> bytes, MessageSendMode mode) override {
        const auto entry = _peers.find(link);
        if (entry == _peers.end()) return;

        const enet_uint32 flags = mode == MessageSendMode::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
        if (packet && enet_peer_send(entry->second, 0, packet) != 0) enet_packet_destroy(packet);
    }

    void Close(LinkId link) override {
        if (ENetPeer* peer = Forget(link)) enet_peer_disconnect_later(peer, 0);
    }

    void Drop(LinkId link) override {
        if (ENetPeer* peer = Forget(link)) enet_peer_reset(peer);
    }

    void Flush() override { enet_host_flush(_host.get()); }

    /// The polls up to one that finds nothing are one reading of the socket, which goes on until the socket is
    /// empty or the reading's budget is spent.
    std::optional<TransportEvent> Poll() override {
        if (!_readingSince) {
            _readingSince = std::chrono::steady_clock::now();
            if (_reader) _reader->SetLinks(Links());
        }
        if (auto event = Service()) {
            if (event->What == TransportEvent::Kind::Failed) _readingSince.reset();
            return event;
        }
        _readingSince.reset();

        for (const auto& [link, peer] : _peers) LimitBackOff(*peer);
        ReportDrops();
        return std::nullopt;
    }

    uint16_t Port() const override { return _host->address.port; }

private:
    /// The next event of the reading under way.
    std::optional<TransportEvent> Service() {
        const Servicing servicing(this);
        while (true) {
            const enet_uint32 readBefore = _host->totalReceivedPackets;
            ENetEvent event{};
            const int status = enet_host_service(_host.get(), &event, 0);
            if (status < 0) return TransportEvent{TransportEvent::Kind::Failed};
            if (status > 0) {
                if (auto translated = Translate(event)) return translated;
                continue;
            }
            // With nothing to tell, ENet stops once the socket is empty or it has read its most for one call.
            const bool isEmpty =
                _reader ? _isDrained : _host->totalReceivedPackets - readBefore < DatagramsReadAtOneCall;
            if (isEmpty || std::chrono::steady_clock::now() - *_readingSince >= ReadingBudget) return std::nullopt;
        }
    }

    /// Whether ENet may read the datagram that has just come: not a connect that would open one handshake too many for
    /// its address, which then tries again later. Once it may, the reader keeps what the new peer sends next.
    bool Screen() {
        const std::span<const uint8_t> datagram(_host->receivedData, _host->receivedDataLength);
        if (!DatagramReader::IsConnect(datagram)) return true;
        if (IsHandshakeTooMany()) return false;
        if (_reader) _reader->AddLink({_host->receivedAddress.host, ENET_HOST_TO_NET_16(_host->receivedAddress.port)});
        return true;
    }

    bool IsHandshakeTooMany() const {
        size_t freeLinks = 0;
        size_t handshakes = 0;
        for (const ENetPeer& peer : Peers()) {
            freeLinks += peer.state == ENET_PEER_STATE_DISCONNECTED;
            handshakes += IsHandshaking(peer) && peer.address.host == _host->receivedAddress.host;
        }
        return freeLinks < _host->peerCount / ReservedShareOfLinks && handshakes >= MaxHandshakesPerAddress;
    }

    /// Where the peers are that ENet reads datagrams from: all but those that are gone.
    std::vector<DatagramReader::Source> Links() const {
        std::vector<DatagramReader::Source> links;
        for (const ENetPeer& peer : Peers()) {
            if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.state == ENET_PEER_STATE_ZOMBIE) continue;
            links.push_back({peer.address.host, ENET_HOST_TO_NET_16(peer.address.port)});
        }
        return links;
    }

    std::span<const ENetPeer> Peers() const { return {_host->peers, _host->peerCount}; }

    /// Tells of the datagrams ignored since the last report, once it is time or the senders have stopped. The line
    /// goes to this thread's log.
    void ReportDrops(bool isLast = false) {
        if (!_reader) return;
        if (const auto line = _reader->Report(isLast)) GameLog::Warning("{}", *line);
    }

    std::optional<TransportEvent> Translate(const ENetEvent& event) {
        const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet, enet_packet_destroy);
        const auto known = _links.find(event.peer);

        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Tune(event.peer);
            return TransportEvent{.What = TransportEvent::Kind::Opened,
                                  .Link = known != _links.end() ? known->second : Remember(event.peer),
                                  .PeerAddress = HostIp(event.peer->address)};
        }
        if (known == _links.end()) return std::nullopt;

        const LinkId link = known->second;
        if (packet) {
            return TransportEvent{
                TransportEvent::Kind::Received, link, {packet->data, packet->data + packet->dataLength}};
        }
        Forget(link);
        return TransportEvent{TransportEvent::Kind::Closed, link};
    }

    static void Tune(ENetPeer* peer) {
        enet_peer_timeout(peer, 0, GiveUpAfterMilliseconds, GiveUpAfterMilliseconds);

        // Left alone, ENet answers jitter by dropping unreliable packets on purpose. Ours are tiny and all wanted.
        enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
    }

    /// ENet doubles the wait with every try, and everything sent later queues up behind the lost packet. On a lossy
    /// line a few unlucky tries would add up to seconds of silence, and it has no setting for that.
    static void LimitBackOff(ENetPeer& peer) {
        const enet_uint32 longest =
            std::max(LongestResendMilliseconds, peer.roundTripTime + 4 * peer.roundTripTimeVariance);

        ENetList* unanswered = &peer.sentReliableCommands;
        for (auto entry = enet_list_begin(unanswered); entry != enet_list_end(unanswered); entry = entry->next) {
            auto& command = *reinterpret_cast<ENetOutgoingCommand*>(entry);
            if (command.roundTripTimeout <= longest) continue;

            command.roundTripTimeout = longest;
            peer.nextTimeout = peer.host->serviceTime;
        }
    }

    LinkId Remember(ENetPeer* peer) {
        const LinkId link = ++_lastLink;
        _peers[link] = peer;
        _links[peer] = link;
        return link;
    }

    ENetPeer* Forget(LinkId link) {
        const auto entry = _peers.extract(link);
        if (!entry) return nullptr;
        _links.erase(entry.mapped());
        return entry.mapped();
    }

    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> _host;
    std::optional<DatagramReader> _reader;
    std::deque<DatagramReader::Datagram> _kept;
    bool _isDrained = false;
    std::optional<std::chrono::steady_clock::time_point> _readingSince;
    std::map<LinkId, ENetPeer*> _peers;
    std::map<ENetPeer*, LinkId> _links;
    LinkId _lastLink = 0;
};

bool IsReadingOurs() {
    return dlsym(RTLD_DEFAULT, "enet_socket_receive") == reinterpret_cast<void*>(&enet_socket_receive);
}

} // namespace

UdpNetwork::UdpNetwork() {
    if (enet_initialize() != 0) throw std::runtime_error("The network cannot be used");
}

UdpNetwork::~UdpNetwork() {
    enet_deinitialize();
}

std::unique_ptr<ITransport> UdpNetwork::CreateClient() {
    return UdpTransport::Create(nullptr, ClientLinkCount);
}

std::unique_ptr<ITransport> UdpNetwork::Listen(const std::string& host, uint16_t port, size_t maxLinks) {
    const auto address = Resolve(host, port);
    return address ? UdpTransport::Create(&*address, maxLinks) : nullptr;
}

} // namespace vexa

/// ENet reads its socket one datagram at a call, and has no way to be handed datagrams read otherwise, so this takes
/// the place of its own reading: a server's socket is read in batches by a reader of its own, and ENet is handed what
/// that reader kept. Every other socket is read by the library's own.
extern "C" int enet_socket_receive(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, size_t bufferCount) {
    if (vexa::serviced && bufferCount == 1) {
        if (const auto read = vexa::serviced->Receive(socket, *address, *buffers)) return *read;
    }
    using Receive = int (*)(ENetSocket, ENetAddress*, ENetBuffer*, size_t);
    static const auto libraryReceive = reinterpret_cast<Receive>(dlsym(RTLD_NEXT, "enet_socket_receive"));
    return libraryReceive ? libraryReceive(socket, address, buffers, bufferCount) : -1;
}
