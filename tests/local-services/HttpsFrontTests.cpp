#include "local-services/LocalServices.h"
#include "local-services/https/HttpsServer.h"
#include "match-listener/MatchListenerClient.h"
#include "platform/backend/BackendJson.h"
#include "platform/http/HttpsClient.h"
#include "platform/storage/Files.h"
#include "shared/functions/DataFunctions.h"
#include "shared/functions/TicketFunction.h"
#include "tests/local-services/RealTimeLoop.h"
#include "tests/local-services/ServicesProcess.h"
#include "tests/local-services/support/BoundCaller.h"
#include "tests/local-services/support/BoundedThreads.h"
#include "tests/local-services/support/LoopbackSocket.h"
#include "tests/local-services/support/SilentCrowd.h"
#include "tests/local-services/support/TlsProbe.h"
#include "tests/match-listener/TicketWatcher.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <mutex>
#include <regex>
#include <sstream>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using namespace services;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* Address = "127.0.0.9";

/// Waits, a bounded while, for what the services' threads do.
bool WaitUntil(const std::function<bool()>& isDone, std::chrono::seconds limit = 10s) {
    const auto giveUpAt = std::chrono::steady_clock::now() + limit;
    while (!isDone() && std::chrono::steady_clock::now() < giveUpAt) std::this_thread::sleep_for(10ms);
    return isDone();
}

uint16_t PortOf(const std::string& domain) {
    return static_cast<uint16_t>(std::stoi(domain.substr(domain.find(':') + 1)));
}

/// The warnings that the services log, from whichever thread.
class Warnings {
public:
    LogSinks Sinks() {
        return {.Warning = [this](std::string_view line) {
            const std::scoped_lock lock(_mutex);
            _lines.emplace_back(line);
        }};
    }

    std::vector<std::string> Lines() const {
        const std::scoped_lock lock(_mutex);
        return _lines;
    }

    /// Those that begin with `kind`.
    std::vector<std::string> Of(std::string_view kind) const {
        std::vector<std::string> lines = Lines();
        std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(kind); });
        return lines;
    }

    /// How many refusals the lines of `kind` tell of: a count, or one for a line that names one refusal.
    int Counted(std::string_view kind) const {
        int count = 0;
        const std::regex times(": ([0-9]+) times since the last report");
        for (const std::string& line : Of(kind)) {
            std::smatch match;
            count += std::regex_search(line, match, times) ? std::stoi(match[1]) : 1;
        }
        return count;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

std::string PostHead(std::string_view framing) {
    return fmt::format("POST /Client/LoginWithGooglePlayGamesServices HTTP/1.1\r\nHost: {}\r\nContent-Type: "
                       "application/json\r\n{}\r\n\r\n",
                       Address, framing);
}

/// Services with few connection places, as a small machine would have, so that a crowd can fill them all.
struct SmallServices {
    static constexpr ServicesBudget Budget{.Connections = 64, .ConnectionsPerAddress = 8};

    explicit SmallServices(std::chrono::milliseconds botAfter = ServicesSettings{}.BotAfter)
        : Services(
              std::in_place,
              ServicesSettings{
                  .DataDirectory = Folder.Path(), .ListenAddress = Address, .BotAfter = botAfter, .Budget = Budget},
              Clock, Log.Sinks()) {}

    uint16_t Port() const { return PortOf(Services->Domain()); }

    TemporaryFolder Folder;
    const SystemClock Clock;
    Warnings Log;
    /// Stopped, its last refusals are told.
    std::optional<LocalServices> Services;
};

TEST(HttpsFront, AnotherAddressIsServedWhileACrowdHoldsEveryConnectionPlace) {
    const struct {
        const char* what;
        bool sendsHalfABody;
    } cases[] = {{"silent connections, opened again as they are cut", false},
                 {"connections that send half a body and then nothing", true}};
    for (const auto& [what, sendsHalfABody] : cases) {
        SmallServices small;
        const auto start = std::chrono::steady_clock::now();
        std::optional<SilentCrowd> silent;
        std::list<TlsProbe> slow;
        if (sendsHalfABody) {
            for (int address = 1; address <= 16; ++address) {
                for (int connection = 0; connection < 4; ++connection) {
                    TlsProbe& probe = slow.emplace_back(fmt::format("127.1.1.{}", address), Address, small.Port());
                    ASSERT_TRUE(probe.IsUp() && probe.Send(PostHead("Content-Length: 1000") + "{\"a\":")) << what;
                }
            }
        } else {
            silent.emplace(SilentCrowd::Plan{.Host = Address, .Port = small.Port(), .Addresses = 16, .PerAddress = 8});
            ASSERT_TRUE(WaitUntil([&] { return silent->Opened >= 256 && silent->Rounds >= 10; })) << what;
        }

        // A call whose connection was cut while idle is sent again on a new one.
        BoundCaller ann("127.0.0.1", small.Services->Domain(), small.Services->Certificate(), "ann");
        for (int call = 0; call < 5; ++call) EXPECT_NO_THROW(ann.Call(GetDataRequest{})) << what;

        // The crowd was turned away and cut again and again, and the log heard of it in a few lines, none of which
        // names the player; the last are told as the services stop.
        silent.reset();
        small.Services.reset();
        const auto took = std::chrono::steady_clock::now() - start;
        const auto lines = small.Log.Lines();
        EXPECT_LE(static_cast<long>(lines.size()), 3 * (2 + took / 5s)) << what;
        for (const std::string& line : lines) EXPECT_THAT(line, testing::Not(HasSubstr("127.0.0.1"))) << what;
        if (!sendsHalfABody) EXPECT_GE(small.Log.Counted("Turned away") + small.Log.Counted("Cut"), 100) << what;
        EXPECT_GE(small.Log.Counted("Cut connections"), 1) << what;
    }
}

/// An answer that never ends, as a ticket's stream is while the ticket is sought.
class EndlessStream final : public IResponseStream {
public:
    std::optional<std::string> Read() override { return std::string(); }
};

/// A bare front with few places, whose handler answers `{}`, or streams for ever on `/stream`, and counts what it ran.
struct SmallFront {
    static constexpr ServicesBudget Budget{.Connections = 16, .ConnectionsPerAddress = 4, .Handshakes = 2};

    explicit SmallFront(ServicesBudget budget = Budget)
        : Identity(EnsureCertificate(Folder.Path(), Address, true)),
          Server(Identity, Address, Port,
                 [this](const ServiceRequest& request) {
                     {
                         const std::scoped_lock lock(Mutex);
                         Ran.push_back(request.Path);
                     }
                     if (request.Path == "/stream") return ServiceResponse{.Stream = std::make_unique<EndlessStream>()};
                     return ServiceResponse{.Body = "{}"};
                 },
                 Log.Sinks(), {.Budget = budget}) {}

    std::vector<std::string> RanPaths() const {
        const std::scoped_lock lock(Mutex);
        return Ran;
    }

    const TemporaryFolder Folder;
    const CertificateFiles Identity;
    const uint16_t Port = static_cast<uint16_t>(41000 + getpid() % 20000);
    Warnings Log;
    mutable std::mutex Mutex;
    std::vector<std::string> Ran;
    const HttpsServer Server;
};

std::string Get(std::string_view path, std::string_view more = "") {
    return fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\n{}\r\n", path, Address, more);
}

/// How a crowd's connection holds its place.
enum class Holding { Silent, HalfAHandshake, HalfABody, IdleAfterAnAnswer, Stream };

/// One connection of the crowd, closed as it goes.
struct HeldConnection {
    int Socket = -1;
    std::unique_ptr<TlsProbe> Probe;

    HeldConnection() = default;
    HeldConnection(HeldConnection&& other) noexcept
        : Socket(std::exchange(other.Socket, -1)), Probe(std::move(other.Probe)) {}
    HeldConnection& operator=(HeldConnection&& other) noexcept {
        std::swap(Socket, other.Socket);
        std::swap(Probe, other.Probe);
        return *this;
    }
    ~HeldConnection() {
        if (Socket >= 0) close(Socket);
    }

    bool IsOpen() const { return Socket >= 0 || (Probe && Probe->IsUp()); }
    bool HasHungUp() const { return Socket >= 0 ? vexa::HasHungUp(Socket) : !Probe || Probe->HasHungUp(); }
};

/// The start of a hello that says it is longer than what follows, so that the handshake waits for the rest.
const std::string HalfAHello("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11);

HeldConnection Open(Holding holding, const std::string& from, uint16_t port) {
    HeldConnection held;
    if (holding == Holding::Silent || holding == Holding::HalfAHandshake) {
        held.Socket = ConnectFrom(from, Address, port, 1s);
        if (held.Socket >= 0 && holding == Holding::HalfAHandshake)
            send(held.Socket, HalfAHello.data(), HalfAHello.size(), MSG_NOSIGNAL);
        return held;
    }
    held.Probe = std::make_unique<TlsProbe>(from, Address, port, 1s);
    if (!held.Probe->IsUp()) return held;
    if (holding == Holding::HalfABody) held.Probe->Send(PostHead("Content-Length: 1000") + "{\"a\":");
    if (holding == Holding::IdleAfterAnAnswer) {
        held.Probe->Send(Get("/status"));
        held.Probe->Receive(100ms);
    }
    if (holding == Holding::Stream) {
        held.Probe->Send(Get("/stream"));
        held.Probe->Receive(20ms);
    }
    return held;
}

/// One connection from each of many addresses (127.1.N.1, 127.1.N.2, ...), each opened again as the server hangs up
/// on it, until this goes or its time runs out.
class HoldingCrowd {
public:
    HoldingCrowd(Holding holding, uint16_t port, int addresses, int network) {
        _threads.Start([=, this] {
            std::vector<HeldConnection> held(static_cast<size_t>(addresses));
            while (!_threads.IsDone()) {
                for (size_t address = 0; address < held.size() && !_threads.IsDone(); ++address) {
                    if (held[address].IsOpen() && !held[address].HasHungUp()) continue;
                    held[address] = Open(holding, fmt::format("127.1.{}.{}", network, address + 1), port);
                    ++Opened;
                }
                ++Rounds;
                std::this_thread::sleep_for(20ms);
            }
        });
    }

    std::atomic<int> Opened = 0;
    std::atomic<int> Rounds = 0;

private:
    BoundedThreads _threads{30s};
};

/// Another player's call on a connection of its own, which must be answered within `limit`.
std::string CallWithin(const std::string& from, uint16_t port, std::chrono::milliseconds limit) {
    const auto giveUpAt = std::chrono::steady_clock::now() + limit;
    TlsProbe player(from, Address, port, limit);
    if (!player.IsUp() || !player.Send(Get("/status", "Connection: close\r\n"))) return "";
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(giveUpAt - std::chrono::steady_clock::now());
    return player.Receive(std::max(left, 1ms));
}

TEST(HttpsFront, AnotherAddressIsServedWithinASecondWhileEachOfMoreAddressesThanPlacesHoldsOne) {
    const struct {
        const char* what;
        Holding holding;
    } cases[] = {
        {"silent TCP connections", Holding::Silent},
        {"handshakes begun and never finished", Holding::HalfAHandshake},
        {"requests whose body never comes whole", Holding::HalfABody},
        {"connections kept open after an answer, and idle", Holding::IdleAfterAnAnswer},
        {"streams", Holding::Stream},
    };
    constexpr int Addresses = 24;
    static_assert(Addresses > SmallFront::Budget.Connections);
    int network = 10;
    for (const auto& [what, holding] : cases) {
        const SmallFront front;
        HoldingCrowd crowd(holding, front.Port, Addresses, ++network);
        // In flow: every place has been held for longer than a connection may wait for its request.
        ASSERT_TRUE(WaitUntil([&] { return crowd.Opened >= Addresses; })) << what;
        std::this_thread::sleep_for(3s);

        for (int call = 0; call < 3; ++call)
            EXPECT_THAT(CallWithin(fmt::format("127.0.0.{}", 1 + call), front.Port, 1s), StartsWith("HTTP/1.1 200"))
                << what << ": call " << call;
        EXPECT_GE(front.Log.Counted("Cut connections"), 1) << what << testing::PrintToString(front.Log.Lines());
    }
}

/// A ticket's stream that tells of its match at once.
class SettledStream final : public IResponseStream {
public:
    std::optional<std::string> Read() override {
        if (std::exchange(_isTold, true)) return std::nullopt;
        return MatchmakingMessage::MatchFound("T") + MatchmakingMessage::ServerReady("T", "10.0.0.5:7777");
    }

private:
    bool _isTold = false;
};

TEST(HttpsFront, APlayerWhoseTicketStreamGaveWayWatchesItAgainAndHearsOfTheMatch) {
    const TemporaryFolder folder;
    const CertificateFiles identity = EnsureCertificate(folder.Path(), Address, true);
    const uint16_t port = static_cast<uint16_t>(41000 + getpid() % 20000);
    std::atomic<int> watches = 0;
    // The first watch waits for as long as it is let; the next is told of the match.
    const HttpsServer server(identity, Address, port,
                             [&](const ServiceRequest& request) {
                                 if (request.Path != MatchListenerClient::Path)
                                     return ServiceResponse{.Stream = std::make_unique<EndlessStream>()};
                                 if (watches++ == 0)
                                     return ServiceResponse{.Stream = std::make_unique<EndlessStream>()};
                                 return ServiceResponse{.Stream = std::make_unique<SettledStream>()};
                             },
                             {}, {.Budget = SmallFront::Budget});

    RealTimeLoop loop;
    HttpsClient http(loop.Frames.MainThread(), ReadWholeFile(identity.Certificate));
    const TicketWatcher watcher(http, fmt::format("{}:{}", Address, port), "E", "T", &loop.Frames);
    loop.RunUntil([&] { return watches >= 1; });

    // More addresses than places, each with a stream: the oldest stream, the player's, gives way to one of them.
    HoldingCrowd crowd(Holding::Stream, port, 24, 30);
    loop.RunUntil([&] { return watcher.Listening.IsDone(); });

    EXPECT_EQ(watcher.Heard, (std::vector<std::string>{"found T", "ready T at 10.0.0.5:7777"}));
    EXPECT_EQ(watches, 2);
}

TEST(HttpsFront, ACallerMakesItsCallsOnOneConnectionWhichClosesOnceIdle) {
    const SmallFront front;
    TlsProbe caller("127.0.0.1", Address, front.Port);
    ASSERT_TRUE(caller.IsUp());
    for (int call = 0; call < 10; ++call) {
        ASSERT_TRUE(caller.Send(Get(fmt::format("/call/{}", call)))) << call;
        std::string answer;
        WaitUntil([&] { return (answer += caller.Receive(10ms)).ends_with("{}"); }, 3s);
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 200")) << call;
        EXPECT_THAT(answer, testing::Not(HasSubstr("Connection: close"))) << call;
    }
    EXPECT_EQ(front.RanPaths().size(), 10U);
    EXPECT_FALSE(caller.HasHungUp());

    // Idle, it is closed after a few seconds.
    EXPECT_TRUE(WaitUntil([&] { return caller.Receive(10ms).empty() && caller.HasHungUp(); }, 8s));
}

/// How many times `part` is in `text`.
int CountOf(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(HttpsFront, AFurtherRequestOnAKeptConnectionIsReadWholeAndLimitedAsTheFirst) {
    const struct {
        const char* what;
        std::string second;
        bool isSentTogether;
        std::vector<std::string> ran;
    } cases[] = {
        {"sent together with the first", Get("/second"), true, {"/first", "/second"}},
        {"sent after the first answer", Get("/second"), false, {"/first", "/second"}},
        {"with a head over the limit", Get("/second", "X-Long: " + std::string(5000, 'x') + "\r\n"), false, {"/first"}},
    };
    for (const auto& [what, second, isSentTogether, ran] : cases) {
        const SmallFront front;
        TlsProbe caller("127.0.0.1", Address, front.Port);
        ASSERT_TRUE(caller.IsUp()) << what;
        ASSERT_TRUE(caller.Send(Get("/first") + (isSentTogether ? second : ""))) << what;
        std::string answers;
        if (!isSentTogether) {
            WaitUntil([&] { return (answers += caller.Receive(10ms)).ends_with("{}"); }, 3s);
            ASSERT_TRUE(caller.Send(second)) << what;
        }
        // Well within the idle time: a request that has come is never left waiting for a next one.
        WaitUntil([&] { return CountOf(answers += caller.Receive(10ms), "{}") == 2 || caller.HasHungUp(); }, 1s);
        EXPECT_EQ(front.RanPaths(), ran) << what;
        EXPECT_EQ(CountOf(answers, "HTTP/1.1 200"), static_cast<int>(ran.size())) << what << ": " << answers;
        if (ran.size() == 1) EXPECT_TRUE(caller.HasHungUp()) << what;
    }
}

TEST(HttpsFront, AReconnectTakesUpItsTlsSessionAgain) {
    const SmallFront front;
    TlsProbe first("127.0.0.1", Address, front.Port);
    ASSERT_TRUE(first.IsUp() && first.Send(Get("/status")));
    ASSERT_THAT(first.Receive(300ms), StartsWith("HTTP/1.1 200"));
    EXPECT_FALSE(first.IsResumed());
    const auto session = first.SessionToResume();

    TlsProbe again("127.0.0.1", Address, front.Port, 5s, session.get());
    ASSERT_TRUE(again.IsUp() && again.Send(Get("/status")));
    EXPECT_THAT(again.Receive(300ms), StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(again.IsResumed());
}

TEST(HttpsFront, AConnectionThatGivesWayAsItsRequestComesRunsNothingOfIt) {
    // Two places, both held by one address: a newcomer from another cuts the oldest, just as its request comes. Either
    // the request keeps the connection and is answered, or it is cut and nothing of it runs.
    constexpr int Rounds = 40;
    const SmallFront front({.Connections = 2, .ConnectionsPerAddress = 2, .Handshakes = 2});
    int answered = 0, cut = 0;
    for (int round = 0; round < Rounds; ++round) {
        // The last round's connections may still hold their places for a moment.
        std::optional<TlsProbe> oldest, other;
        for (int attempt = 0; attempt < 100 && !(oldest && oldest->IsUp() && other->IsUp()); ++attempt) {
            if (attempt > 0) std::this_thread::sleep_for(20ms);
            oldest.reset();
            other.reset();
            oldest.emplace("127.1.20.1", Address, front.Port);
            other.emplace("127.1.20.1", Address, front.Port);
        }
        ASSERT_TRUE(oldest->IsUp() && other->IsUp()) << round;
        const std::string path = fmt::format("/round/{}", round);
        std::optional<TlsProbe> newcomer;
        std::thread comes([&] { newcomer.emplace("127.1.20.2", Address, front.Port); });
        // Late by a little more each round, so that the two meet at every step.
        std::this_thread::sleep_for(std::chrono::microseconds(250 * round));
        oldest->Send(Get(path));
        comes.join();
        const bool isAnswered = oldest->Receive(500ms).starts_with("HTTP/1.1 200");
        const bool hasRun = std::ranges::count(front.RanPaths(), path) == 1;
        EXPECT_EQ(hasRun, isAnswered) << round;
        ++(isAnswered ? answered : cut);
    }
    // Both ends of the race were met.
    EXPECT_GE(answered, 1);
    EXPECT_GE(cut, 1);
}

TEST(HttpsFront, ABodyOverTheLimitIsRefusedAsSoonAsItIsKnownToBeSo) {
    const std::string past(ServiceRequest::MaxBodySize + 4096, 'x');
    const struct {
        const char* what;
        std::string request;
    } cases[] = {
        {"a length of 16 MiB stated, and nothing sent", PostHead("Content-Length: 16777216")},
        {"a chunk past the limit, and then nothing",
         PostHead("Transfer-Encoding: chunked") + fmt::format("{:x}\r\n", past.size()) + past + "\r\n"},
    };
    for (const auto& [what, request] : cases) {
        TemporaryFolder folder;
        const SystemClock clock;
        Warnings log;
        std::optional<LocalServices> services(
            std::in_place, ServicesSettings{.DataDirectory = folder.Path(), .ListenAddress = Address}, clock,
            log.Sinks());
        const uint16_t port = PortOf(services->Domain());

        TlsProbe probe("127.0.0.1", Address, port);
        ASSERT_TRUE(probe.IsUp() && probe.Send(request)) << what;
        // Well within the time that the services would wait for the rest.
        EXPECT_THAT(probe.Receive(3s), StartsWith("HTTP/1.1 413")) << what;

        // A flood of them is counted, not told of one by one.
        std::list<TlsProbe> flood;
        for (int caller = 0; caller < 40; ++caller) {
            TlsProbe& next = flood.emplace_back(fmt::format("127.1.2.{}", 1 + caller % 8), Address, port);
            ASSERT_TRUE(next.IsUp() && next.Send(request)) << what;
        }
        for (TlsProbe& each : flood) EXPECT_THAT(each.Receive(3s), StartsWith("HTTP/1.1 413")) << what;
        EXPECT_LE(log.Of("Refused request bodies").size(), 2U) << what;
        services.reset();
        EXPECT_EQ(log.Counted("Refused request bodies"), 41) << what;
        EXPECT_LE(log.Of("Refused request bodies").size(), 3U) << what;
    }
}

TEST(HttpsFront, AConnectionWhoseThreadCannotBeMadeIsRefusedAndTheNextIsServed) {
    const TemporaryFolder folder;
    const CertificateFiles identity = EnsureCertificate(folder.Path(), Address, true);
    Warnings log;
    std::atomic<int> starts = 0;
    HttpsServer::Options options{.StartThread = [&](std::function<void()> work) {
        if (starts++ == 0) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::async(std::launch::async, std::move(work));
    }};
    const uint16_t port = 41000 + static_cast<uint16_t>(getpid() % 20000);
    const HttpsServer server(
        identity, Address, port, [](const ServiceRequest&) { return ServiceResponse{.Body = "{}"}; }, log.Sinks(),
        std::move(options));

    const std::string get = fmt::format("GET /Status HTTP/1.1\r\nHost: {}\r\n\r\n", Address);
    TlsProbe refused("127.0.0.1", Address, port, 3s);
    EXPECT_FALSE(refused.IsUp() && refused.Send(get) && !refused.Receive(3s).empty());
    EXPECT_TRUE(WaitUntil([&] { return log.Counted("Turned away connections: no thread could be made") == 1; }));

    TlsProbe served("127.0.0.1", Address, port);
    ASSERT_TRUE(served.IsUp() && served.Send(get));
    EXPECT_THAT(served.Receive(3s), StartsWith("HTTP/1.1 200"));
}

TEST(HttpsFront, ACallersThreadIsNamedApartFromTheAcceptLoop) {
    const TemporaryFolder folder;
    const CertificateFiles identity = EnsureCertificate(folder.Path(), Address, true);
    const uint16_t port = 41000 + static_cast<uint16_t>(getpid() % 20000);
    std::mutex mutex;
    std::string callersName;
    const HttpsServer server(identity, Address, port,
                             [&](const ServiceRequest&) {
                                 char name[16] = {};
                                 pthread_getname_np(pthread_self(), name, sizeof name);
                                 const std::scoped_lock lock(mutex);
                                 callersName = name;
                                 return ServiceResponse{.Body = "{}"};
                             },
                             {});

    TlsProbe caller("127.0.0.1", Address, port);
    ASSERT_TRUE(caller.IsUp() && caller.Send(fmt::format("GET /Status HTTP/1.1\r\nHost: {}\r\n\r\n", Address)));
    ASSERT_THAT(caller.Receive(3s), StartsWith("HTTP/1.1 200"));
    const std::scoped_lock lock(mutex);
    EXPECT_EQ(callersName, "https-caller");
}

/// The threads of this process that carry `name`.
int ThreadsNamed(std::string_view name) {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string comm;
        std::getline(std::ifstream(task.path() / "comm"), comm);
        count += comm == name;
    }
    return count;
}

TEST(HttpsFront, AConnectionHasAThreadOnlyOnceItHasSaidSomething) {
    const SmallFront front;
    std::vector<HeldConnection> silent;
    for (int address = 1; address <= 8; ++address)
        silent.push_back(Open(Holding::Silent, fmt::format("127.1.30.{}", address), front.Port));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(ThreadsNamed("https-caller"), 0);

    // Once they speak, they are served.
    for (HeldConnection& each : silent) send(each.Socket, HalfAHello.data(), HalfAHello.size(), MSG_NOSIGNAL);
    EXPECT_TRUE(WaitUntil([] { return ThreadsNamed("https-caller") == 8; }));
}

/// What `ServicesBudget::FromSystem` makes of the descriptor limits, in a child process, which alone changes them.
struct ChildsBudget {
    rlimit After{};
    ServicesBudget Budget;
};

ChildsBudget BudgetUnder(rlim_t soft, rlim_t hard) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("Cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit{soft, hard};
        ChildsBudget said;
        if (setrlimit(RLIMIT_NOFILE, &limit) == 0) {
            said.Budget = ServicesBudget::FromSystem();
            getrlimit(RLIMIT_NOFILE, &said.After);
        }
        const bool isWritten = write(pipe[1], &said, sizeof said) == sizeof said;
        _exit(isWritten ? 0 : 1);
    }
    close(pipe[1]);
    ChildsBudget said;
    const bool isRead = read(pipe[0], &said, sizeof said) == sizeof said;
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!isRead || status != 0) throw std::runtime_error("The child did not say its budget");
    return said;
}

TEST(ServicesBudget, GivesHandshakesOnlyTheCoresItMayRunOn) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int first = 0;
    while (!CPU_ISSET(first, &allowed)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const size_t handshakes = ServicesBudget::FromSystem().Handshakes;
    sched_setaffinity(0, sizeof allowed, &allowed);

    EXPECT_EQ(handshakes, 1U);
}

TEST(ServicesBudget, RaisesTheDescriptorLimitAndFitsEveryTotalUnderIt) {
    // Files beside connections and readers: the stores, the journal, the sockets, the log, a test's own.
    constexpr rlim_t ForFiles = 48;
    constexpr rlim_t DescriptorsPerReader = 3;
    rlimit now{};
    getrlimit(RLIMIT_NOFILE, &now);
    const struct {
        rlim_t soft, hard;
    } cases[] = {{256, 256}, {128, std::min<rlim_t>(now.rlim_max, 1024)}, {1024, 1024}, {now.rlim_cur, now.rlim_max}};
    for (const auto& [soft, hard] : cases) {
        const ChildsBudget said = BudgetUnder(soft, hard);
        EXPECT_EQ(said.After.rlim_cur, hard) << soft << "/" << hard;
        const ServicesBudget& budget = said.Budget;
        EXPECT_LE(budget.Connections + budget.Readers * DescriptorsPerReader + ForFiles, said.After.rlim_cur)
            << soft << "/" << hard;
        EXPECT_GE(budget.Connections, 64U) << soft << "/" << hard;
        EXPECT_GE(budget.Readers, 4U) << soft << "/" << hard;
        EXPECT_LE(budget.ConnectionsPerAddress, budget.Connections / 4) << soft << "/" << hard;
        EXPECT_GE(budget.Handshakes, 1U) << soft << "/" << hard;
    }
}

TEST(ServicesBudget, GivesOutNoMoreDescriptorsThanThereAreUnderAVeryLowLimit) {
    constexpr rlim_t DescriptorsPerReader = 3;
    for (const rlim_t limit : {rlim_t{32}, rlim_t{100}, rlim_t{127}, rlim_t{128}}) {
        const ServicesBudget budget = BudgetUnder(limit, limit).Budget;
        // 64 of them, or half where there are fewer, are left for the files, the sockets and the log.
        EXPECT_LE(budget.Connections + budget.Readers * DescriptorsPerReader + std::min<rlim_t>(64, limit / 2), limit)
            << limit;
        EXPECT_GE(budget.Connections, 1U) << limit;
        EXPECT_GE(budget.Readers, 1U) << limit;
        EXPECT_GE(budget.ConnectionsPerAddress, 1U) << limit;
        EXPECT_LE(budget.ConnectionsPerAddress, budget.Connections) << limit;
    }
}

TEST(ServicesBudget, NoCallFailsForWantOfADescriptorUnderALowLimit) {
    const TemporaryFolder folder;
    const auto errors = folder.Path() / "said.txt";
    const ServicesProcess process(folder.Path() / "services", {.DescriptorLimit = 256, .ErrorFile = errors});
    const auto host = process.Domain.substr(0, process.Domain.find(':'));

    // More silent connections than the process has descriptors, opened again as they are cut.
    const SilentCrowd crowd({.Host = host, .Port = PortOf(process.Domain), .Addresses = 20, .PerAddress = 16});
    ASSERT_TRUE(WaitUntil([&] { return crowd.Opened >= 400; }));

    std::atomic<int> answered = 0;
    std::mutex failuresMutex;
    std::vector<std::string> failures;
    {
        BoundedThreads players(60s);
        for (int player = 0; player < 8; ++player) {
            players.Start([&, player] {
                try {
                    BoundCaller caller(fmt::format("127.0.0.{}", 1 + player), process.Domain, process.Certificate,
                                       fmt::format("player {}", player));
                    for (int call = 0; call < 10; ++call) {
                        caller.Call(GetDataRequest{});
                        ++answered;
                    }
                } catch (const std::exception& error) {
                    const std::scoped_lock lock(failuresMutex);
                    failures.emplace_back(error.what());
                }
            });
        }
    }
    EXPECT_EQ(answered, 80);
    EXPECT_THAT(failures, testing::IsEmpty());

    std::stringstream said;
    said << std::ifstream(errors).rdbuf();
    EXPECT_THAT(said.str(), HasSubstr("The services may hold 256 descriptors"));
    EXPECT_THAT(said.str(), testing::Not(HasSubstr("cannot be opened")));
}

} // namespace
} // namespace vexa
