#include "platform/messaging/DatagramReader.h"

#include <arpa/inet.h>
#include <enet/protocol.h>
#include <fmt/format.h>
#include <linux/sock_diag.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <random>
#include <thread>

namespace vexa {
namespace {

/// How long the reader waits for a datagram before it looks whether it is to stop.
constexpr int WaitMilliseconds = 20;

/// How long the reader rests after a batch that emptied the socket. The server reads what has come each time it takes,
/// so the reader is there only for the datagrams that would pile up while the server is busy, and a socket that holds
/// tens of megabytes keeps them for far longer than this. Waiting at once would have the system wake the reader for
/// nearly every datagram, which costs the senders and the machine more than the reading itself.
constexpr auto RestAfterEmptying = std::chrono::milliseconds(10);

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

/// What the system has thrown away of the socket's datagrams so far: those its filter dropped, and any that found its
/// queue full.
uint32_t SystemDrops(int socket) {
    std::array<uint32_t, SK_MEMINFO_VARS> memory{};
    socklen_t size = sizeof memory;
    if (getsockopt(socket, SOL_SOCKET, SO_MEMINFO, memory.data(), &size) != 0) return 0;
    return memory[SK_MEMINFO_DROPS];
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

DatagramReader::DatagramReader(int socket, Options options)
    : _socket(socket),
      _options(std::move(options)),
      _rates(RandomKey()),
      _linkRates(RandomKey()),
      _blocked(socket, _options.LongestDatagram, _options.PeerCount),
      _isScreening(_blocked.IsScreening()),
      _ignored(RandomKey()),
      _systemDrops(SystemDrops(socket)) {
    if (_options.IsReading) _thread = std::thread(&DatagramReader::Run, this);
}

DatagramReader::~DatagramReader() {
    _isStopping = true;
    if (_thread.joinable()) _thread.join();
}

void DatagramReader::SetLinks(std::vector<Source> links) {
    std::ranges::sort(links);
    const MutexLock lock(_mutex);
    _links = std::move(links);
    // With no thread of its own, the blocks are kept up at the server's readings.
    if (!_options.IsReading) _blocked.Update(std::chrono::steady_clock::now());
}

bool DatagramReader::Admit(const Source& from, std::span<const uint8_t> datagram) {
    const MutexLock lock(_mutex);
    return Keep(from, datagram, std::chrono::steady_clock::now());
}

std::string DatagramReader::Failure() const {
    const MutexLock lock(_mutex);
    return std::strerror(_failure);
}

bool DatagramReader::IsPassing(int error) {
    switch (error) {
    case EAGAIN:
    case EINTR:
    case ENOMEM:
    case ENOBUFS:
    case ECONNREFUSED:
    case ECONNRESET:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ENETUNREACH:
    case ENETDOWN:
    case EPROTO:
    case EMSGSIZE:
    case ETIMEDOUT:
    case EPERM:
    case EACCES: return true;
    default: return false;
    }
}

void DatagramReader::AddLink(Source link) {
    const MutexLock lock(_mutex);
    _links.insert(std::ranges::upper_bound(_links, link), link);
}

bool DatagramReader::Take(std::deque<Datagram>& into) {
    _isTaking = true;
    const MutexLock lock(_mutex);
    _isTaking = false;
    if (!_hasFailed) Read();
    std::ranges::move(_kept, std::back_inserter(into));
    _kept.clear();
    return !_hasFailed;
}

std::vector<std::string> DatagramReader::Report(bool isLast) {
    const MutexLock lock(_mutex);
    std::vector<std::string> lines;
    const auto now = std::chrono::steady_clock::now();
    const bool isDue = isLast || now >= _nextReport;
    if (_passingErrors > 0 && isDue) {
        lines.push_back(fmt::format("Reading the match server's socket failed {} time{} since the last report, the "
                                    "last with \"{}\"; each cost only that read",
                                    _passingErrors, _passingErrors == 1 ? "" : "s", std::strerror(_lastPassingError)));
        _passingErrors = 0;
    }
    if (const uint32_t drops = isDue ? SystemDrops(_socket) : _systemDrops; drops != _systemDrops) {
        lines.push_back(fmt::format("The system threw away {} datagrams sent to the match server since the last "
                                    "report: those without the shape of a client's, those of blocked addresses, and "
                                    "any that found its queue full",
                                    drops - _systemDrops));
        _systemDrops = drops;
    }
    if (_ignored.Total > 0 && (isDue || now - _lastIgnoredAt >= ReportQuiet)) {
        lines.push_back(fmt::format(
            "Ignored {} datagrams since the last report, from {}{} address{}, the most ({}) from {}: an address may "
            "send {} a second, and as many again for each of its links, each link as many of its own, and one that "
            "holds no link nothing but a connect",
            _ignored.Total, _ignored.IsPartial ? "at least " : "", _ignored.Addresses,
            _ignored.Addresses == 1 ? "" : "es", _ignored.MostDatagrams, HostIp(_ignored.Most),
            DatagramRates::PerLinkPerSecond));
        _ignored.Clear();
    }
    if (!lines.empty()) _nextReport = now + ReportInterval;
    return lines;
}

bool DatagramReader::IsConnect(std::span<const uint8_t> datagram) {
    return ConnectId(datagram).has_value();
}

std::optional<uint32_t> DatagramReader::ConnectId(std::span<const uint8_t> datagram) {
    // The header carries the time it was sent only when its flag says so. Nothing of ours compresses or adds a
    // checksum, so a datagram that says it is compressed is no client's.
    uint16_t first = 0;
    if (datagram.size() < sizeof first) return std::nullopt;
    std::memcpy(&first, datagram.data(), sizeof first);
    first = ntohs(first);
    if ((first & PeerIdMask) != ENET_PROTOCOL_MAXIMUM_PEER_ID || (first & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0)
        return std::nullopt;
    const size_t headerBytes =
        (first & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : sizeof first;
    if (datagram.size() < headerBytes + sizeof(ENetProtocolConnect) ||
        (datagram[headerBytes] & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT)
        return std::nullopt;
    uint32_t id = 0;
    std::memcpy(&id, datagram.data() + headerBytes + offsetof(ENetProtocolConnect, connectID), sizeof id);
    return id;
}

DatagramReader::Batch::Batch() : Bodies(Size) {
    static_assert(LongestRead == ENET_PROTOCOL_MAXIMUM_MTU, "a datagram that ENet could take is read whole");
    for (size_t slot = 0; slot < Size; ++slot) Pieces[slot] = {Bodies[slot].data(), Bodies[slot].size()};
}

void DatagramReader::Run() {
    // After a full batch there is likely more, so the reader goes on without waiting.
    int read = 0;
    while (!_isStopping) {
        // The lock is let go between two batches, but taken again at once: the server's thread goes first.
        while (_isTaking) std::this_thread::yield();
        if (read != static_cast<int>(Batch::Size)) {
            std::this_thread::sleep_for(RestAfterEmptying);
            pollfd waiting{.fd = _socket, .events = POLLIN};
            poll(&waiting, 1, WaitMilliseconds);
        }
        const MutexLock lock(_mutex);
        if (_hasFailed) return;
        read = Read();
        _blocked.Update(std::chrono::steady_clock::now());
    }
}

int DatagramReader::Read() {
    for (size_t slot = 0; slot < Batch::Size; ++slot) {
        _batch.Headers[slot].msg_hdr = {.msg_name = &_batch.Senders[slot],
                                        .msg_namelen = sizeof _batch.Senders[slot],
                                        .msg_iov = &_batch.Pieces[slot],
                                        .msg_iovlen = 1};
    }
    const int injected = _options.ReadError ? _options.ReadError() : 0;
    if (injected != 0) errno = injected;
    const int read = injected != 0 ? -1 : recvmmsg(_socket, _batch.Headers.data(), Batch::Size, MSG_DONTWAIT, nullptr);
    if (read < 0) {
        const int error = errno;
        if (error == EAGAIN || error == EWOULDBLOCK) return 0;
        if (IsPassing(error)) {
            ++_passingErrors;
            _lastPassingError = error;
            return 0;
        }
        _hasFailed = true;
        _failure = error;
        return -1;
    }

    const auto now = std::chrono::steady_clock::now();
    for (size_t slot = 0; slot < static_cast<size_t>(read); ++slot) {
        const mmsghdr& header = _batch.Headers[slot];
        const auto& sender = reinterpret_cast<const sockaddr_in&>(_batch.Senders[slot]);
        const Source from{sender.sin_addr.s_addr, sender.sin_port};
        const std::span<const uint8_t> datagram(_batch.Bodies[slot].data(), header.msg_len);
        const bool isWhole = (header.msg_hdr.msg_flags & MSG_TRUNC) == 0 && !datagram.empty() &&
                             datagram.size() <= _options.LongestDatagram && sender.sin_family == AF_INET;
        if (!isWhole || !Keep(from, datagram, now)) continue;
        if (_kept.size() < MaxKept)
            _kept.push_back({from, {datagram.begin(), datagram.end()}});
        else
            Ignore(from.Host, now);
    }
    return read;
}

bool DatagramReader::Keep(const Source& from, std::span<const uint8_t> datagram, TimePoint now) {
    // A link's own datagrams are counted by the link: a flood that forges the link's address from another port then
    // neither uses up the link's share nor has the system block the address that the link's player is on.
    if (std::ranges::binary_search(_links, from)) {
        const uint32_t link = from.Host ^ uint32_t { from.Port } * 0x9E37'79B1U;
        if (_linkRates.Admit(link, Milliseconds(now), [](uint32_t) { return 0; })) return true;
        Ignore(from.Host, now);
        return false;
    }

    // Only an address that has sent more than one link's share in its second has its links counted.
    // The count is asked for inside `Admit`, while the lock is still held here.
    const std::vector<Source>* links = &_links;
    const auto countLinks = [links](uint32_t host) {
        const auto first = std::ranges::lower_bound(*links, Source{host, 0});
        return static_cast<size_t>(std::ranges::upper_bound(*links, Source{host, UINT16_MAX}) - first);
    };
    if (!_rates.Admit(from.Host, Milliseconds(now), countLinks)) {
        Ignore(from.Host, now);
        if (countLinks(from.Host) == 0) _blocked.Block(from.Host, now);
        return false;
    }
    if (IsConnect(datagram)) return true;
    Ignore(from.Host, now);
    return false;
}

void DatagramReader::Ignore(uint32_t host, TimePoint now) {
    _ignored.Count(host);
    _lastIgnoredAt = now;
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
