#pragma once

#include "core/Mutex.h"
#include "platform/messaging/BlockedAddresses.h"
#include "platform/messaging/DatagramRates.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace vexa {

/// Reads a server's socket in batches, on a thread of its own, and keeps for the server only what it may read: from
/// a link, what is within the link's share; from any other sender, only a connect within its address' share. A flood of
/// junk from however many addresses then costs the reader a look at each datagram, and the server's own thread next to
/// nothing, so its ticks and the players' handshakes never wait behind the flood. The server also reads what has
/// come each time it takes what was kept, so that a datagram never waits for the reader's thread to be woken; one
/// batch is read at a time, under the lock, so that they are kept in the order they came.
///
/// Where the server's own reading cannot be replaced by this, it screens instead: the server asks it of each datagram
/// that it has read itself, and there is no thread.
class DatagramReader {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    struct Options {
        size_t LongestDatagram = 0;
        /// The server's peers, whose numbers a datagram names.
        size_t PeerCount = 0;
        /// False: it only screens what the server reads itself.
        bool IsReading = true;
        /// A test's way to make reads fail: called before each batch, it gives the `errno` to fail with, or 0.
        std::function<int()> ReadError = {};
    };

    /// Where a datagram came from, as the system gives it: both in network order.
    struct Source {
        uint32_t Host = 0;
        uint16_t Port = 0;

        auto operator<=>(const Source&) const = default;
    };

    struct Datagram {
        Source From;
        std::vector<uint8_t> Bytes;
    };

    /// Datagrams kept for the server and not yet taken, at most; past them, a datagram is ignored as if it had been
    /// lost on the way, and the server's own thread cannot be buried under them.
    static constexpr size_t MaxKept = 8'192;

    /// `socket` must outlive this.
    DatagramReader(int socket, Options options);
    DatagramReader(const DatagramReader&) = delete;
    DatagramReader& operator=(const DatagramReader&) = delete;
    ~DatagramReader();

    bool IsReading() const { return _options.IsReading; }

    /// Whether the system screens the socket's datagrams for the addresses that flood it.
    bool IsScreening() const { return _isScreening; }

    /// Says where the server's links are, in place of what was said before; it is said at each of the server's
    /// readings.
    void SetLinks(std::vector<Source> links) EXCLUDES(_mutex);

    /// Adds one that is opening, until the next `SetLinks`, so that its next datagram is kept.
    void AddLink(Source link) EXCLUDES(_mutex);

    /// Reads what has come, and moves the datagrams kept so far to the end of `into`; false once the socket has
    /// failed for good.
    bool Take(std::deque<Datagram>& into) EXCLUDES(_mutex);

    /// Whether the server, which has read `datagram` itself, may go on to read it: when it is not reading.
    bool Admit(const Source& from, std::span<const uint8_t> datagram) EXCLUDES(_mutex);

    /// What the system said when the socket failed for good.
    std::string Failure() const EXCLUDES(_mutex);

    /// The lines that tell of the datagrams ignored, those that the system threw away and the reads that failed in
    /// passing since the last, once it is time, or `isLast`.
    std::vector<std::string> Report(bool isLast) EXCLUDES(_mutex);

    /// Whether a datagram has the shape of a request to open a link: no client's first datagram looks otherwise.
    static bool IsConnect(std::span<const uint8_t> datagram);

    /// The number that a request to open a link gives itself, as it came, which a client keeps when it sends it
    /// again; nothing if `datagram` is no such request.
    static std::optional<uint32_t> ConnectId(std::span<const uint8_t> datagram);

    /// Whether a read that failed with `error` costs only that read: the system was short of memory, was interrupted,
    /// or tells of an ICMP error that a datagram sent earlier met.
    static bool IsPassing(int error);

private:
    /// Counts the datagrams ignored, and how many addresses sent them. It keeps no more for a crowd of sixty thousand
    /// addresses than for a few thousand: past those, a new address is counted in the total only, and the report says
    /// "at least".
    class Ignored {
    public:
        static constexpr size_t MaxAddresses = 4'096;

        explicit Ignored(uint64_t key) : _key(key) {}

        void Count(uint32_t address);
        void Clear();

        size_t Total = 0;
        size_t Addresses = 0;
        bool IsPartial = false;
        uint32_t Most = 0;
        uint32_t MostDatagrams = 0;

    private:
        static constexpr size_t Places = 2 * MaxAddresses;
        static constexpr size_t Probes = 8;

        struct Sender {
            uint32_t Address = 0;
            uint32_t Datagrams = 0;
        };

        uint64_t _key;
        std::array<Sender, Places> _senders{};
    };

    /// What one call to the system reads.
    struct Batch {
        static constexpr size_t Size = 64;
        static constexpr size_t LongestRead = 4'096;

        Batch();

        std::vector<std::array<uint8_t, LongestRead>> Bodies;
        std::array<sockaddr_storage, Size> Senders{};
        std::array<iovec, Size> Pieces{};
        std::array<mmsghdr, Size> Headers{};
    };

    void Run();
    /// Reads one batch, and keeps what the server may read: how many came; -1 if the socket has failed.
    int Read() REQUIRES(_mutex);
    bool Keep(const Source& from, std::span<const uint8_t> datagram, TimePoint now) REQUIRES(_mutex);
    void Ignore(uint32_t host, TimePoint now) REQUIRES(_mutex);

    const int _socket;
    const Options _options;

    mutable Mutex _mutex;
    /// What each address has sent but for its links' own datagrams, and what each link has sent.
    DatagramRates _rates GUARDED_BY(_mutex);
    DatagramRates _linkRates GUARDED_BY(_mutex);
    BlockedAddresses _blocked GUARDED_BY(_mutex);
    const bool _isScreening;
    Batch _batch GUARDED_BY(_mutex);
    std::vector<Source> _links GUARDED_BY(_mutex);
    std::deque<Datagram> _kept GUARDED_BY(_mutex);
    bool _hasFailed GUARDED_BY(_mutex) = false;
    int _failure GUARDED_BY(_mutex) = 0;
    size_t _passingErrors GUARDED_BY(_mutex) = 0;
    int _lastPassingError GUARDED_BY(_mutex) = 0;
    Ignored _ignored GUARDED_BY(_mutex);
    TimePoint _lastIgnoredAt GUARDED_BY(_mutex){};
    TimePoint _nextReport GUARDED_BY(_mutex){};
    uint32_t _systemDrops GUARDED_BY(_mutex);

    std::atomic<bool> _isStopping = false;
    std::atomic<bool> _isTaking = false;
    std::thread _thread;
};

} // namespace vexa
