#include "core/Mutex.h"
#include "local-services/LocalServices.h"
#include "local-services/backend/Accounts.h"
#include "platform/http/HttpsClient.h"
#include "tests/local-services/support/BoundCaller.h"
#include "tests/local-services/support/DatagramFlood.h"
#include "tests/local-services/support/HeavyBatches.h"
#include "tests/local-services/support/HeavyReads.h"
#include "tests/local-services/support/HttpsOnslaught.h"
#include "tests/local-services/support/PeerChurn.h"
#include "tests/local-services/support/SeatedPlayer.h"
#include "tests/local-services/support/TimedPlayer.h"
#include "tests/local-services/support/WatchedMatch.h"
#include "tests/match-listener/TicketWatcher.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/ThreadSanitizer.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <regex>
#include <stop_token>
#include <thread>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using namespace services;
using testing::Each;
using testing::Ne;

/// The services on a loopback address of their own, so that each attacker can come from another, and the player
/// from 127.0.0.1. How long the player waits is measured by vexa-bench; here it only has to be answered.
class CrowdTest : public testing::Test {
protected:
    static constexpr const char* Address = "127.0.0.9";

    explicit CrowdTest(std::chrono::milliseconds botAfter)
        : _services({.DataDirectory = _folder.Path(), .ListenAddress = Address, .BotAfter = botAfter}, _loop.Time,
                    {.Warning = [this](std::string_view line) { Warn(line); }}) {}

    std::vector<std::string> Warnings() {
        const std::scoped_lock lock(_warningsMutex);
        return _warnings;
    }

    void Warn(std::string_view line) {
        const std::scoped_lock lock(_warningsMutex);
        _warnings.emplace_back(line);
    }

    uint16_t Port() const {
        return static_cast<uint16_t>(std::stoi(_services.Domain().substr(_services.Domain().find(':') + 1)));
    }

    RealTimeLoop _loop;
    TemporaryFolder _folder;
    std::mutex _warningsMutex;
    std::vector<std::string> _warnings;
    LocalServices _services;
    HttpsClient _http{_loop.Frames.MainThread(), _services.Certificate()};
};

/// Nobody meets the AI opponent, so that a ticket stays open for as long as it is watched.
struct HttpsCrowdTest : CrowdTest {
    HttpsCrowdTest() : CrowdTest(24h) {}
};

/// A player meets the AI opponent at once.
struct UdpCrowdTest : CrowdTest {
    UdpCrowdTest() : CrowdTest(0ms) {}
};

TEST_F(HttpsCrowdTest, IdleConnectionsStreamsOnOneTicketAndHandshakesLeaveRoomForAPlayer) {
    BackendCaller mallory(_http, _services.Domain(), [this] { _loop.Frame(); }, "mallory");
    const Clock::TimePoint start = _loop.Time.Now();
    HttpsOnslaught onslaught({.Host = Address,
                              .Port = Port(),
                              .EntityId = mallory.EntityId,
                              .TicketId = mallory.NewTicket(),
                              .TimeLimit = 60s});
    _loop.RunUntil([&] { return onslaught.IdleOpened >= 600 && onslaught.StreamsOpened >= 520; });

    TimedPlayer ann(_loop, _http, _services.Domain(), "ann");
    EXPECT_EQ(ann.CallGetData(10).size(), 10U);
    EXPECT_GT(onslaught.Handshakes, 0);

    // Thousands were turned away, and the log heard of them in a line every few seconds.
    const auto took = std::chrono::duration_cast<std::chrono::seconds>(_loop.Time.Now() - start);
    const auto reports = std::ranges::count_if(Warnings(), [](const std::string& line) {
        return line.starts_with("Turned away") && line.find("127.0.0.") != std::string::npos;
    });
    // Each kind of refusal (over an address's share, every place held) has a line of its own every few seconds, and
    // one more for the last of it.
    constexpr int Kinds = 2;
    EXPECT_GE(reports, 1);
    EXPECT_LE(reports, Kinds * (2 + took / 5s));
}

TEST_F(UdpCrowdTest, APlayerGetsIntoTheirMatchWhileOneAddressChurnsPeers) {
    TimedPlayer ann(_loop, _http, _services.Domain(), "ann");
    const std::string server = ann.FindMatch(_http, _services.Domain());
    const PeerChurn churn({.Host = Address, .Port = Port(), .TimeLimit = 60s});

    // Each attempt sets out just as a crowd of peers arrives.
    const auto waitForARound = [&] {
        const int round = churn.Rounds;
        _loop.RunUntil([&] { return churn.Rounds > round; });
    };
    UdpNetwork network;
    EXPECT_THAT(ann.ConnectToMatch(network, server, 5, waitForARound), Each(Ne(std::nullopt)));
}

TEST(HeavyReads, AnotherPlayersCallsAreAnsweredAheadOfTheQueueThatOneCallerMakes) {
    const struct {
        HeavyReadLoad load;
        const char* what;
        bool makesAQueue;
    } cases[] = {
        {HeavyReadLoad::SnapshotsFromSevenAddresses, "snapshots from seven addresses", true},
        {HeavyReadLoad::SnapshotsFromOneAddress, "snapshots from one address", true},
        {HeavyReadLoad::FarLeaderboardPages, "far leaderboard pages", false},
    };
    for (const auto& [load, what, makesAQueue] : cases) {
        const HeavyReadFigures figures = RunHeavyReads(load, 2s);
        EXPECT_GE(figures.OtherCallMilliseconds.size(), 10U) << what;
        EXPECT_EQ(figures.OtherCallsFailed, 0) << what;
        EXPECT_GT(figures.HeavyCalls, figures.HeavyConnections) << what;
        // One account's calls wait behind its own: while the other player waits, only a few of them are answered,
        // not the whole queue that stood there before.
        const auto& meanwhile = figures.HeavyCallsAnsweredMeanwhile;
        if (makesAQueue) EXPECT_LT(Median({meanwhile.begin(), meanwhile.end()}), figures.HeavyConnections / 2) << what;
    }
}

TEST_F(UdpCrowdTest, PlayersGetInAndTicksFlowWhileOneAddressFloodsTheServer) {
    TimedPlayer ann(_loop, _http, _services.Domain(), "ann");
    const std::string server = ann.FindMatch(_http, _services.Domain());

    BackendCaller bea(_http, _services.Domain(), [this] { _loop.Frame(); }, "bea");
    const std::string beasTicket = bea.NewTicket();
    TicketWatcher watcher(_http, _services.Domain(), bea.EntityId, beasTicket);
    _loop.Await(std::move(watcher.Listening));
    const WatchedMatch beasMatch(server, beasTicket, bea.Data().EntityItems, 60s);
    _loop.RunUntil([&] { return beasMatch.IsPlaying.load(); });

    // A quarter of a million junk datagrams a second, for ten seconds at most.
    const auto floodStart = std::chrono::steady_clock::now();
    const DatagramFlood flood({.Host = Address, .Port = Port(), .Count = 2'500'000, .Seed = 26, .TimeLimit = 10s});
    _loop.RunUntil([&] { return flood.Sent >= 50'000; });

    const auto waitAWhile = [this] {
        const Clock::TimePoint until = _loop.Time.Now() + 200ms;
        _loop.RunUntil([&] { return _loop.Time.Now() >= until; });
    };
    UdpNetwork network;
    EXPECT_THAT(ann.ConnectToMatch(network, server, 5, waitAWhile), Each(Ne(std::nullopt)));
    EXPECT_GE(beasMatch.ArraysSince(floodStart), 25);

    // The operator hears of the flood, and of where it came from.
    _loop.RunUntil([&] {
        return std::ranges::any_of(Warnings(), [](const std::string& line) {
            return line.starts_with("Ignored") && line.find("from 127.0.0.2:") != std::string::npos;
        });
    });
}

/// Junk from sixty thousand addresses, each far under its own share, 600,000 a second in all (as near to that as four
/// threads come; a quarter of it under ThreadSanitizer) for ten seconds at most; empty if the system does not let a
/// socket send from the addresses it chooses.
std::unique_ptr<DatagramFlood> ForgedFlood(uint16_t port) {
    auto flood = std::make_unique<DatagramFlood>(DatagramFlood::Plan{.From = "127.1.0.1",
                                                                     .Addresses = 60'000,
                                                                     .Host = "127.0.0.9",
                                                                     .Port = port,
                                                                     .PerSecond = LighterUnderThreadSanitizer(600'000),
                                                                     .Count = 20'000'000,
                                                                     .Seed = 29,
                                                                     .TimeLimit = 10s,
                                                                     .IsForged = true});
    while (flood->Sent < 10'000 && !flood->CannotForge) std::this_thread::sleep_for(1ms);
    if (flood->CannotForge) return nullptr;
    return flood;
}

TEST_F(UdpCrowdTest, PlayersGetInAndBackToTheirSeatsWhileJunkComesFromSixtyThousandAddresses) {
    TimedPlayer ann(_loop, _http, _services.Domain(), "ann");
    const std::string server = ann.FindMatch(_http, _services.Domain());
    SeatedPlayer bea(_loop, _http, _services.Domain(), "bea");

    const auto flood = ForgedFlood(Port());
    if (!flood) GTEST_SKIP() << "The system does not let a socket send from an address of its choosing";
    const auto waitAWhile = [&] {
        const Clock::TimePoint until = _loop.Time.Now() + 200ms;
        bea.PlayUntil([&] { return _loop.Time.Now() >= until; });
    };
    waitAWhile();

    UdpNetwork network;
    EXPECT_THAT(ann.ConnectToMatch(network, server, 5, waitAWhile), Each(Ne(std::nullopt)));
    EXPECT_NE(bea.Return(1s), std::nullopt);
    EXPECT_NE(bea.Return(1s), std::nullopt);
    EXPECT_LT(flood->Sent, 20'000'000) << "The flood was over before the players were";
}

TEST_F(UdpCrowdTest, JunkFromSixtyThousandAddressesIsToldOfInALineEveryFewSeconds) {
    const Clock::TimePoint start = _loop.Time.Now();
    const auto flood = ForgedFlood(Port());
    if (!flood) GTEST_SKIP() << "The system does not let a socket send from an address of its choosing";

    const auto reports = [this] {
        std::vector<std::string> found;
        std::ranges::copy_if(Warnings(), std::back_inserter(found), [](const std::string& line) {
            return line.starts_with("Ignored") || line.starts_with("The system threw away");
        });
        return found;
    };
    // Two reports while the flood goes on: junk has no client's shape, so the system throws it away unread.
    const auto ofTheCrowd = [&] {
        return std::ranges::count_if(reports(),
                                     [](const std::string& line) { return line.starts_with("The system threw away"); });
    };
    _loop.RunUntil([&] { return ofTheCrowd() >= 2 || _loop.Time.Now() - start > 15s; });
    const auto took = std::chrono::duration_cast<std::chrono::seconds>(_loop.Time.Now() - start);
    EXPECT_GE(ofTheCrowd(), 2);
    EXPECT_LE(reports().size(), static_cast<size_t>(2 * (1 + took / 5s))) << testing::PrintToString(reports());
}

/// TCP connections from `from` that never say a word, closed as it ends.
class SilentCallers {
public:
    SilentCallers(const char* from, const char* to, uint16_t port, int count) {
        for (int opened = 0; opened < count; ++opened) {
            const int socket = _sockets.emplace_back(::socket(AF_INET, SOCK_STREAM, 0));
            sockaddr_in near{.sin_family = AF_INET}, far{.sin_family = AF_INET, .sin_port = htons(port)};
            inet_pton(AF_INET, from, &near.sin_addr);
            inet_pton(AF_INET, to, &far.sin_addr);
            if (bind(socket, reinterpret_cast<sockaddr*>(&near), sizeof near) != 0 ||
                connect(socket, reinterpret_cast<sockaddr*>(&far), sizeof far) != 0) {
                throw std::runtime_error("A silent caller cannot connect");
            }
        }
    }
    SilentCallers(const SilentCallers&) = delete;
    SilentCallers& operator=(const SilentCallers&) = delete;
    ~SilentCallers() {
        for (const int socket : _sockets) close(socket);
    }

    /// Those that the server has hung up on. A reset is told only once, and then the line reads as closed.
    int HungUp() const {
        return static_cast<int>(std::ranges::count_if(_sockets, [](int socket) {
            char byte = 0;
            const ssize_t got = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
            return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        }));
    }

private:
    std::vector<int> _sockets;
};

/// Waits, a bounded while, for what the services' threads do.
bool WaitUntil(const std::function<bool()>& isDone, std::chrono::seconds limit) {
    const auto giveUpAt = std::chrono::steady_clock::now() + limit;
    while (!isDone() && std::chrono::steady_clock::now() < giveUpAt) std::this_thread::sleep_for(10ms);
    return isDone();
}

/// The services on an address of their own, whose warnings are kept to count how many refusals of a kind they told
/// of. `Services` may be reset, to hear what they say as they stop.
struct ServicesThatWarn {
    explicit ServicesThatWarn(const char* address)
        : Services(std::in_place, ServicesSettings{.DataDirectory = Folder.Path(), .ListenAddress = address}, Clock,
                   LogSinks{.Warning = [this](std::string_view line) {
                       const MutexLock lock(_mutex);
                       _lines.emplace_back(line);
                   }}) {}

    /// Of the refusals in lines that say `kind`, as one line tells of one or counts many.
    int Told(std::string_view kind) const {
        const MutexLock lock(_mutex);
        int count = 0;
        const std::regex times(": ([0-9]+) times since the last report");
        for (const std::string& line : _lines) {
            if (line.find(kind) == std::string::npos) continue;
            std::smatch match;
            count += std::regex_search(line, match, times) ? std::stoi(match[1]) : 1;
        }
        return count;
    }

    uint16_t Port() const {
        return static_cast<uint16_t>(std::stoi(Services->Domain().substr(Services->Domain().find(':') + 1)));
    }

    const TemporaryFolder Folder;
    const SystemClock Clock;
    mutable Mutex _mutex;
    std::vector<std::string> _lines GUARDED_BY(_mutex);
    std::optional<LocalServices> Services;
};

TEST(HttpsRefusals, AreAllToldOfThoughTheFloodStopsBetweenReports) {
    constexpr const char* Address = "127.0.0.9";
    ServicesThatWarn services(Address);
    const auto told = [&] { return services.Told("Turned away connections"); };
    const uint16_t port = services.Port();
    const int perAddress = static_cast<int>(ServicesBudget{}.ConnectionsPerAddress);
    const int callers = perAddress + 12;
    const int refused = callers - perAddress;

    // The first is told of at once, the rest once the interval is over, though nobody else is turned away: another
    // address keeps the services busy meanwhile, one connection after another, each let in.
    {
        const SilentCallers first("127.0.0.3", Address, port, callers);
        const std::jthread busy([&](const std::stop_token& stop) {
            for (int opened = 0; opened < 2'000 && !stop.stop_requested(); ++opened) {
                try {
                    const SilentCallers one("127.0.0.5", Address, port, 1);
                } catch (const std::runtime_error&) {
                }
                std::this_thread::sleep_for(5ms);
            }
        });
        EXPECT_TRUE(WaitUntil([&] { return told() == refused; }, 8s)) << told();
    }

    // Those turned away since the last report are told of as the services stop.
    const SilentCallers last("127.0.0.4", Address, port, callers);
    ASSERT_TRUE(WaitUntil([&] { return last.HungUp() == refused; }, 5s));
    services.Services.reset();
    EXPECT_EQ(told(), 2 * refused);
}

TEST(BackendRefusals, AreAllToldOfAsTheServicesStop) {
    ServicesThatWarn services("127.0.0.9");
    const auto told = [&] { return services.Told("Too many new accounts"); };

    // The first refusal is told at once; those after it would be told when the next report is due.
    constexpr int Refused = 3;
    int refused = 0;
    for (int account = 0; account < Accounts::MaxNewAccountsPerAddressAMinute + Refused; ++account) {
        try {
            const BoundCaller player("127.1.4.1", services.Services->Domain(), services.Services->Certificate(),
                                     fmt::format("newcomer {}", account));
        } catch (const std::exception&) {
            ++refused;
        }
    }
    ASSERT_EQ(refused, Refused);
    EXPECT_EQ(told(), 1);
    services.Services.reset();
    EXPECT_EQ(told(), Refused);
}

} // namespace
} // namespace vexa
