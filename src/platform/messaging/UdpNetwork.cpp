#include "platform/messaging/UdpNetwork.h"

#include "core/GameLog.h"
#include "platform/messaging/DatagramReader.h"
#include "platform/messaging/Handshakes.h"

#include <dlfcn.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <random>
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

/// Addresses that have finished a handshake, remembered at most.
constexpr size_t MaxAnsweredAddresses = 4'096;

/// How long the server waits at its start for ENet to read the datagram that it sends itself.
constexpr auto ProofTimeLimit = std::chrono::milliseconds(500);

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

class UdpTransport final : public ITransport {
public:
    static std::unique_ptr<ITransport> Create(const ENetAddress* address, size_t maxLinks,
                                              const UdpNetwork::Settings& settings) {
        const size_t peers =
            address ? std::min<size_t>(maxLinks + UdpNetwork::MaxHandshakes, ENET_PROTOCOL_MAXIMUM_PEER_ID) : maxLinks;
        ENetHost* host = enet_host_create(address, peers, ChannelCount, 0, 0);
        if (!host) return nullptr;

        auto transport = std::make_unique<UdpTransport>(host, settings);
        if (address) transport->Serve();
        return transport;
    }

    UdpTransport(ENetHost* host, UdpNetwork::Settings settings)
        : _host(host, enet_host_destroy), _settings(std::move(settings)) {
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
    /// none or the reading's budget is spent; -1 if the socket has failed. Nothing if `socket` is not this server's or
    /// the reading is ENet's own.
    std::optional<int> Receive(ENetSocket socket, ENetAddress& address, ENetBuffer& buffer) {
        if (!_settings.TakesOverReading || socket != _host->socket) return std::nullopt;
        if (_proof) {
            _isCalledByENet = true;
            return ReceiveProof(address, buffer);
        }
        if (!_reader || !_reader->IsReading()) return std::nullopt;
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
        if (auto refusal = TakeRefusal()) return refusal;
        if (!_readingSince) {
            _readingSince = std::chrono::steady_clock::now();
            if (_reader) TellLinks();
        }
        if (auto event = Service()) {
            if (event->What == TransportEvent::Kind::Failed) _readingSince.reset();
            return event;
        }
        _readingSince.reset();

        for (ENetPeer& peer : std::span(_host->peers, _host->peerCount)) {
            if (LinkOf(peer) != NoLink) LimitBackOff(peer);
        }
        if (_handshakes) {
            for (ENetPeer* late : _handshakes->Late(std::chrono::steady_clock::now()))
                GiveUp(*late, TransportEvent::Refusal::TimedOut);
        }
        ReportDrops();
        return TakeRefusal();
    }

    uint16_t Port() const override { return _host->address.port; }

private:
    /// Starts serving: the socket holds more, ENet's reading is proven to be ours or left to ENet, and what it reads
    /// is screened.
    void Serve() {
        if (setsockopt(_host->socket, SOL_SOCKET, SO_RCVBUFFORCE, &ServerReceiveBufferBytes,
                       sizeof ServerReceiveBufferBytes) != 0) {
            enet_socket_set_option(_host->socket, ENET_SOCKOPT_RCVBUF, ServerReceiveBufferBytes);
        }
        _handshakes.emplace(*_host, Handshakes::Limits{.Total = UdpNetwork::MaxHandshakes,
                                                       .PerAddress = UdpNetwork::MaxHandshakesPerAddress,
                                                       .Time = UdpNetwork::HandshakeTimeLimit,
                                                       .Remembered = MaxAnsweredAddresses});
        const bool isReadingOurs = IsReadingOurs();
        _reader = std::make_unique<DatagramReader>(_host->socket,
                                                   DatagramReader::Options{.LongestDatagram = ENET_PROTOCOL_MAXIMUM_MTU,
                                                                           .PeerCount = _host->peerCount,
                                                                           .IsReading = isReadingOurs,
                                                                           .ReadError = _settings.ReadError});
        if (!isReadingOurs) {
            GameLog::Warning("ENet reads the match server's socket itself, since its reading cannot be taken over "
                             "here: its datagrams are screened one at a time as ENet reads them");
        }
        if (!_reader->IsScreening()) {
            GameLog::Warning("The system does not screen the match server's datagrams, so a flood of them is ignored "
                             "only as it is read");
        }
        _host->intercept = [](ENetHost*, ENetEvent*) { return serviced && !serviced->Screen() ? 1 : 0; };
    }

    /// Sends the socket a datagram of its own and has ENet read it: the reading is ours if `Receive` handed it over,
    /// and not if ENet read it past `Receive`. A library that calls its own reading directly does that, and then a
    /// reader of ours would race ENet for every datagram. Should the datagram be lost on the way, as it is when a
    /// flood fills the socket's queue before the screen is up, the reading is still ours if ENet asked `Receive` for
    /// this socket at all: one that calls its own never does. Whatever else comes meanwhile is lost as if on the way,
    /// and sent again.
    bool IsReadingOurs() {
        const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (probe < 0) return false;
        const uint32_t host = _host->address.host == ENET_HOST_ANY ? htonl(INADDR_LOOPBACK) : _host->address.host;
        const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(_host->address.port), .sin_addr = {host}};
        std::random_device system;
        for (uint32_t& word : _proofBytes) word = system();
        if (!_settings.LosesProof) {
            sendto(probe, _proofBytes.data(), sizeof _proofBytes, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        }
        close(probe);

        _proof = Proof::Sent;
        _host->intercept = [](ENetHost* host, ENetEvent*) {
            if (serviced) serviced->NoteProof({host->receivedData, host->receivedDataLength});
            return 1;
        };
        const auto giveUpAt = std::chrono::steady_clock::now() + ProofTimeLimit;
        while (*_proof != Proof::Seen && *_proof != Proof::SeenPastUs && std::chrono::steady_clock::now() < giveUpAt) {
            const Servicing servicing(this);
            ENetEvent event{};
            enet_host_service(_host.get(), &event, 1);
        }
        const bool isOurs = *_proof == Proof::Seen || (*_proof != Proof::SeenPastUs && _isCalledByENet);
        _proof.reset();
        _host->intercept = nullptr;
        return isOurs;
    }

    /// While the reading is being proven, what the socket holds, read directly.
    int ReceiveProof(ENetAddress& address, ENetBuffer& buffer) {
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const auto read = recvfrom(_host->socket, buffer.data, buffer.dataLength, MSG_DONTWAIT,
                                   reinterpret_cast<sockaddr*>(&from), &size);
        if (read <= 0) return 0;
        if (IsProof({static_cast<const uint8_t*>(buffer.data), static_cast<size_t>(read)})) _proof = Proof::Handed;
        address = {.host = from.sin_addr.s_addr, .port = ntohs(from.sin_port)};
        return static_cast<int>(read);
    }

    void NoteProof(std::span<const uint8_t> datagram) {
        if (IsProof(datagram)) _proof = _proof == Proof::Handed ? Proof::Seen : Proof::SeenPastUs;
    }

    bool IsProof(std::span<const uint8_t> datagram) const {
        return datagram.size() == sizeof _proofBytes &&
               std::memcmp(datagram.data(), _proofBytes.data(), sizeof _proofBytes) == 0;
    }

    /// The next event of the reading under way.
    std::optional<TransportEvent> Service() {
        const Servicing servicing(this);
        while (true) {
            const enet_uint32 readBefore = _host->totalReceivedPackets;
            ENetEvent event{};
            errno = 0;
            const int status = enet_host_service(_host.get(), &event, 0);
            if (status < 0) return Failure();
            if (status > 0) {
                if (auto translated = Translate(event)) return translated;
                continue;
            }
            // With nothing to tell, ENet stops once the socket is empty or it has read its most for one call.
            const bool isEmpty = _reader && _reader->IsReading()
                                     ? _isDrained
                                     : _host->totalReceivedPackets - readBefore < DatagramsReadAtOneCall;
            if (isEmpty || std::chrono::steady_clock::now() - *_readingSince >= ReadingBudget) return std::nullopt;
        }
    }

    /// What ENet's failure means: a server's socket has failed for good once its reader says so, or, where ENet reads
    /// it, once the system's error is no passing one; anything else (a datagram that could not be sent, a read that
    /// failed in passing) ends this reading only.
    std::optional<TransportEvent> Failure() {
        const int error = errno;
        if (!_reader) return TransportEvent{TransportEvent::Kind::Failed};
        if (_reader->IsReading() ? !_reader->Take(_kept) : error != 0 && !DatagramReader::IsPassing(error)) {
            return TransportEvent{.What = TransportEvent::Kind::Failed,
                                  .PeerAddress = _reader->IsReading() ? _reader->Failure() : std::strerror(error)};
        }
        return std::nullopt;
    }

    /// Whether ENet may read the datagram that has just come. Where ENet reads the socket itself, the reader screens
    /// it now. A connect may open a handshake, for which room is made; once it may, the reader keeps what the new peer
    /// sends next.
    bool Screen() {
        const std::span<const uint8_t> datagram(_host->receivedData, _host->receivedDataLength);
        const DatagramReader::Source from{_host->receivedAddress.host,
                                          ENET_HOST_TO_NET_16(_host->receivedAddress.port)};
        if (!_reader->IsReading() && !_reader->Admit(from, datagram)) return false;
        const auto connectId = DatagramReader::ConnectId(datagram);
        if (!connectId) return true;
        if (ENetPeer* givingWay =
                _handshakes->GivingWayTo(_host->receivedAddress, *connectId, std::chrono::steady_clock::now()))
            GiveUp(*givingWay, TransportEvent::Refusal::GaveWay);
        _reader->AddLink(from);
        _isLinkAdded = true;
        return true;
    }

    void GiveUp(ENetPeer& peer, TransportEvent::Refusal why) {
        _refusals.push_back(
            TransportEvent{.What = TransportEvent::Kind::Refused, .PeerAddress = HostIp(peer.address), .Why = why});
        _handshakes->Forget(peer);
        enet_peer_reset(&peer);
    }

    std::optional<TransportEvent> TakeRefusal() {
        if (_refusals.empty()) return std::nullopt;
        TransportEvent refusal = std::move(_refusals.front());
        _refusals.pop_front();
        return refusal;
    }

    /// Tells the reader where the peers are that ENet reads datagrams from: all but those that are gone. Between two
    /// readings they seldom change, and then the reader is told nothing, unless it has been told of one that is
    /// opening since; where it does not read, it keeps its blocks up as it is told.
    void TellLinks() {
        _linksNow.clear();
        for (const ENetPeer& peer : Peers()) {
            if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.state == ENET_PEER_STATE_ZOMBIE) continue;
            _linksNow.push_back({peer.address.host, ENET_HOST_TO_NET_16(peer.address.port)});
        }
        if (_reader->IsReading() && !_isLinkAdded && _linksNow == _linksTold) return;
        _linksTold = _linksNow;
        _isLinkAdded = false;
        _reader->SetLinks(_linksNow);
    }

    std::span<const ENetPeer> Peers() const { return {_host->peers, _host->peerCount}; }

    /// Tells of the datagrams ignored since the last report, once it is time or the senders have stopped. The lines
    /// go to this thread's log.
    void ReportDrops(bool isLast = false) {
        if (!_reader) return;
        for (const std::string& line : _reader->Report(isLast)) GameLog::Warning("{}", line);
    }

    std::optional<TransportEvent> Translate(const ENetEvent& event) {
        const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet, enet_packet_destroy);
        const LinkId known = LinkOf(*event.peer);

        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Tune(event.peer);
            if (_handshakes) _handshakes->Answered(event.peer->address.host);
            return TransportEvent{.What = TransportEvent::Kind::Opened,
                                  .Link = known != NoLink ? known : Remember(event.peer),
                                  .PeerAddress = HostIp(event.peer->address)};
        }
        if (known == NoLink) return std::nullopt;

        const LinkId link = known;
        if (packet) {
            return TransportEvent{
                TransportEvent::Kind::Received, link, {packet->data, packet->data + packet->dataLength}};
        }
        // A player who lost the link is the likeliest to come back soon.
        if (_handshakes) _handshakes->Answered(event.peer->address.host);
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

    static constexpr LinkId NoLink = 0;
    static_assert(sizeof(uintptr_t) >= sizeof(LinkId), "a peer's own pointer holds its link");

    /// The link whose peer `peer` is, or `NoLink`.
    static LinkId LinkOf(const ENetPeer& peer) { return static_cast<LinkId>(reinterpret_cast<uintptr_t>(peer.data)); }

    LinkId Remember(ENetPeer* peer) {
        const LinkId link = ++_lastLink;
        _peers[link] = peer;
        // The peer carries its link, so that neither a datagram nor a walk over all of ENet's peers looks it up.
        peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(link));
        return link;
    }

    ENetPeer* Forget(LinkId link) {
        const auto entry = _peers.extract(link);
        if (!entry) return nullptr;
        entry.mapped()->data = nullptr;
        return entry.mapped();
    }

    /// How far the proof of the reading has come.
    enum class Proof { Sent, Handed, Seen, SeenPastUs };

    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> _host;
    const UdpNetwork::Settings _settings;
    /// Apart, so that a client's transport, which has none, stays small and its polls touch little memory.
    std::unique_ptr<DatagramReader> _reader;
    std::optional<Proof> _proof;
    std::array<uint32_t, 4> _proofBytes{};
    /// ENet has asked `Receive` for this server's socket while the reading was being proven.
    bool _isCalledByENet = false;
    std::optional<Handshakes> _handshakes;
    std::deque<TransportEvent> _refusals;
    std::deque<DatagramReader::Datagram> _kept;
    bool _isDrained = false;
    std::optional<std::chrono::steady_clock::time_point> _readingSince;
    std::map<LinkId, ENetPeer*> _peers;
    LinkId _lastLink = 0;
    /// The links that the reader was last told of, in ENet's order, and whether one that is opening was added since;
    /// and the links at this reading.
    std::vector<DatagramReader::Source> _linksTold;
    bool _isLinkAdded = false;
    std::vector<DatagramReader::Source> _linksNow;
};

} // namespace

UdpNetwork::UdpNetwork(Settings settings) : _settings(std::move(settings)) {
    if (enet_initialize() != 0) throw std::runtime_error("The network cannot be used");
}

UdpNetwork::~UdpNetwork() {
    enet_deinitialize();
}

std::unique_ptr<ITransport> UdpNetwork::CreateClient() {
    return UdpTransport::Create(nullptr, ClientLinkCount, _settings);
}

std::unique_ptr<ITransport> UdpNetwork::Listen(const std::string& host, uint16_t port, size_t maxLinks) {
    const auto address = Resolve(host, port);
    return address ? UdpTransport::Create(&*address, maxLinks, _settings) : nullptr;
}

} // namespace vexa

/// ENet reads its socket one datagram at a call, and has no way to be handed datagrams read otherwise, so this takes
/// the place of its own reading: a server's socket is read in batches by a reader of its own, and ENet is handed what
/// that reader kept. Every other socket is read by the library's own. Whether ENet calls this at all depends on how
/// the library was linked, so a server proves it at its start.
extern "C" int enet_socket_receive(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, size_t bufferCount) {
    if (vexa::serviced && bufferCount == 1) {
        if (const auto read = vexa::serviced->Receive(socket, *address, *buffers)) return *read;
    }
    using Receive = int (*)(ENetSocket, ENetAddress*, ENetBuffer*, size_t);
    static const auto libraryReceive = reinterpret_cast<Receive>(dlsym(RTLD_NEXT, "enet_socket_receive"));
    return libraryReceive ? libraryReceive(socket, address, buffers, bufferCount) : -1;
}
