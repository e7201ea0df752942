#include "platform/messaging/DatagramReader.h"

#include <arpa/inet.h>
#include <enet/protocol.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

namespace vexa {
namespace {

/// Datagrams read at one call to the system, so that a flood costs one call for each batch of it.
constexpr size_t Batch = 64;

/// How long the reader waits for a datagram before it looks whether it is to stop.
constexpr int WaitMilliseconds = 20;

/// How often the operator is told of the datagrams that were ignored, at most; and how long after the last one. While
/// the system holds a flooder back, none of its datagrams are seen, so a quiet shorter than that would take every block
/// for the end of the flood and tell of it each time.
constexpr auto ReportInterval = std::chrono::seconds(5);
constexpr auto ReportQuiet = BlockedAddresses::BlockTime + std::chrono::seconds(1);

/// The part of a datagram's first two bytes that names the peer it is meant for.
constexpr uint16_t PeerIdMask = ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK) & 0xFFFF;

uint64_t RandomKey() {
    std::random_device system;
    return uint64_t{system()} << 32 | system();
}

uint32_t Milliseconds(DatagramReader::TimePoint time) {
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    return static_cast<uint32_t>(since.count());
}

std::string HostIp(uint32_t host) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &host, text, sizeof text);
    return text;
}

} // namespace

DatagramReader::DatagramReader(int socket, size_t longestDatagram)
    : _socket(socket),
      _longestDatagram(longestDatagram),
      _rates(RandomKey()),
      _blocked(socket, longestDatagram),
      _isScreening(_blocked.IsScreening()),
      _ignored(RandomKey()) {
    _thread = std::thread(&DatagramReader::Run, this);
}

DatagramReader::~DatagramReader() {
    _isStopping = true;
    _thread.join();
}

void DatagramReader::SetLinks(std::vector<Source> links) {
    std::ranges::sort(links);
    const MutexLock lock(_mutex);
    _links = std::move(links);
    ++_linksVersion;
}

void DatagramReader::AddLink(Source link) {
    const MutexLock lock(_mutex);
    _links.insert(std::ranges::upper_bound(_links, link), link);
    ++_linksVersion;
}

bool DatagramReader::Take(std::deque<Datagram>& into) {
    const MutexLock lock(_mutex);
    std::ranges::move(_kept, std::back_inserter(into));
    _kept.clear();
    return !_hasFailed;
}

std::optional<std::string> DatagramReader::Report(bool isLast) {
    const MutexLock lock(_mutex);
    if (_ignored.Total == 0) return std::nullopt;
    const auto now = std::chrono::steady_clock::now();
    if (!isLast && now < _nextReport && now - _lastIgnoredAt < ReportQuiet) return std::nullopt;

    std::string line = fmt::format(
        "Ignored {} datagrams since the last report, from {}{} address{}, the most ({}) from {}: an address may send "
        "{} "
        "a second, and as many again for each of its links, and one that holds no link nothing but a connect",
        _ignored.Total, _ignored.IsPartial ? "at least " : "", _ignored.Addresses, _ignored.Addresses == 1 ? "" : "es",
        _ignored.MostDatagrams, HostIp(_ignored.Most), DatagramRates::PerLinkPerSecond);
    _ignored.Clear();
    _nextReport = now + ReportInterval;
    return line;
}

bool DatagramReader::IsConnect(std::span<const uint8_t> datagram) {
    // The header carries the time it was sent only when its flag says so. Nothing of ours compresses or adds a
    // checksum, so a datagram that says it is compressed is no client's.
    uint16_t first = 0;
    if (datagram.size() < sizeof first) return false;
    std::memcpy(&first, datagram.data(), sizeof first);
    first = ntohs(first);
    if ((first & PeerIdMask) != ENET_PROTOCOL_MAXIMUM_PEER_ID || (first & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0)
        return false;
    const size_t headerBytes =
        (first & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : sizeof first;
    return datagram.size() >= headerBytes + sizeof(ENetProtocolConnect) &&
           (datagram[headerBytes] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

void DatagramReader::Run() {
    std::vector<std::array<uint8_t, ENET_PROTOCOL_MAXIMUM_MTU>> bodies(Batch);
    std::array<sockaddr_in, Batch> senders{};
    std::array<iovec, Batch> pieces{};
    std::array<mmsghdr, Batch> headers{};
    for (size_t slot = 0; slot < Batch; ++slot) pieces[slot] = {bodies[slot].data(), bodies[slot].size()};

    while (!_isStopping) {
        pollfd waiting{.fd = _socket, .events = POLLIN};
        const bool isReady = poll(&waiting, 1, WaitMilliseconds) > 0;
        for (size_t slot = 0; slot < Batch; ++slot) {
            headers[slot].msg_hdr = {.msg_name = &senders[slot],
                                     .msg_namelen = sizeof senders[slot],
                                     .msg_iov = &pieces[slot],
                                     .msg_iovlen = 1};
        }
        const int read = isReady ? recvmmsg(_socket, headers.data(), Batch, MSG_DONTWAIT, nullptr) : 0;

        const auto now = std::chrono::steady_clock::now();
        const MutexLock lock(_mutex);
        if (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            _hasFailed = true;
            return;
        }
        if (_readersLinksVersion != _linksVersion) {
            _readersLinks = _links;
            _readersLinksVersion = _linksVersion;
        }
        for (size_t slot = 0; slot < static_cast<size_t>(std::max(read, 0)); ++slot) {
            const Source from{senders[slot].sin_addr.s_addr, senders[slot].sin_port};
            const std::span<const uint8_t> datagram(bodies[slot].data(), headers[slot].msg_len);
            const bool isWhole = (headers[slot].msg_hdr.msg_flags & MSG_TRUNC) == 0 && !datagram.empty() &&
                                 datagram.size() <= _longestDatagram;
            if (!isWhole || !Keep(from, datagram, now)) continue;
            if (_kept.size() < MaxKept) _kept.push_back({from, {datagram.begin(), datagram.end()}});
        }
        _blocked.Update(now);
    }
}

bool DatagramReader::Keep(const Source& from, std::span<const uint8_t> datagram, TimePoint now) {
    if (!_rates.Admit(from.Host, Milliseconds(now), [this](uint32_t host) { return CountLinks(host); })) {
        Ignore(from.Host, now);
        _blocked.Block(from.Host, now);
        return false;
    }
    if (HoldsLink(from) || IsConnect(datagram)) return true;
    Ignore(from.Host, now);
    return false;
}

void DatagramReader::Ignore(uint32_t host, TimePoint now) {
    _ignored.Count(host);
    _lastIgnoredAt = now;
}

bool DatagramReader::HoldsLink(const Source& from) const {
    return std::ranges::binary_search(_readersLinks, from);
}

size_t DatagramReader::CountLinks(uint32_t host) const {
    const auto first = std::ranges::lower_bound(_readersLinks, Source{host, 0});
    return static_cast<size_t>(std::ranges::upper_bound(_readersLinks, Source{host, UINT16_MAX}) - first);
}

void DatagramReader::Ignored::Count(uint32_t address) {
    ++Total;
    // Each address has a few places in a table twice as big as the addresses it tells apart.
    const uint64_t mixed = (address ^ _key) * 0x9E37'79B9'7F4A'7C15ULL;
    size_t place = static_cast<size_t>(mixed >> 40) % Places;
    for (size_t probe = 0; probe < Probes; ++probe, place = (place + 1) % Places) {
        Sender& sender = _senders[place];
        if (sender.Datagrams == 0) {
            if (Addresses == MaxAddresses) break;
            sender = {address, 0};
            ++Addresses;
        }
        if (sender.Address != address) continue;
        if (++sender.Datagrams > MostDatagrams) {
            Most = address;
            MostDatagrams = sender.Datagrams;
        }
        return;
    }
    IsPartial = true;
}

void DatagramReader::Ignored::Clear() {
    _senders.fill({});
    Total = 0;
    Addresses = 0;
    IsPartial = false;
    Most = 0;
    MostDatagrams = 0;
}

} // namespace vexa
