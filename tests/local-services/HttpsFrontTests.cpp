#include "local-services/LocalServices.h"
#include "local-services/https/HttpsServer.h"
#include "match-listener/MatchListenerClient.h"
#include "platform/backend/BackendJson.h"
#include "shared/functions/DataFunctions.h"
#include "shared/functions/TicketFunction.h"
#include "tests/local-services/ServicesProcess.h"
#include "tests/local-services/support/BoundCaller.h"
#include "tests/local-services/support/BoundedThreads.h"
#include "tests/local-services/support/SilentCrowd.h"
#include "tests/local-services/support/TlsProbe.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

        // Each call comes on a connection of its own.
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

TEST(HttpsFront, AnotherAddressIsServedWhileACrowdWatchesATicketOnEveryConnectionPlace) {
    // Nobody meets the AI opponent, so that every ticket is sought for as long as the test lasts.
    SmallServices small(24h);
    constexpr int Addresses = 16, PerAddress = 4;
    static_assert(Addresses * PerAddress == SmallServices::Budget.Connections);

    // A player of the crowd for each place, each with a ticket of its own, and then the streams, one on each ticket.
    std::vector<std::pair<std::string, std::string>> tickets;
    for (int address = 1; address <= Addresses; ++address) {
        for (int player = 0; player < PerAddress; ++player) {
            BoundCaller crowd(fmt::format("127.1.3.{}", address), small.Services->Domain(),
                              small.Services->Certificate(), fmt::format("crowd {} {}", address, player));
            const auto ticket =
                FromJson<InitialCreateTicketResult>(crowd.Call(InitialCreateTicketRequest{"mode", {}, {}}));
            tickets.emplace_back(crowd.EntityId, ticket.TicketResponse.value().TicketId);
        }
    }
    std::list<TlsProbe> streams;
    std::vector<std::string> heard(tickets.size());
    for (size_t stream = 0; stream < tickets.size(); ++stream) {
        const auto& [entityId, ticketId] = tickets[stream];
        TlsProbe& next =
            streams.emplace_back(fmt::format("127.1.3.{}", 1 + stream / PerAddress), Address, small.Port());
        ASSERT_TRUE(next.IsUp() &&
                    next.Send(fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\n{}: {}\r\n{}: {}\r\n\r\n",
                                          MatchListenerClient::Path, Address, MatchListenerClient::EntityIdHeader,
                                          entityId, MatchListenerClient::TicketIdHeader, ticketId)));
    }
    // Every stream is answered, and so holds its place.
    ASSERT_TRUE(WaitUntil([&] {
        size_t stream = 0;
        for (TlsProbe& each : streams) heard[stream++] += each.Receive(1ms);
        return std::ranges::all_of(heard, [](const std::string& bytes) { return bytes.starts_with("HTTP/1.1 200"); });
    }));

    BoundCaller ann("127.0.0.1", small.Services->Domain(), small.Services->Certificate(), "ann");
    for (int call = 0; call < 3; ++call) EXPECT_NO_THROW(ann.Call(GetDataRequest{}));
    EXPECT_TRUE(WaitUntil([&] { return small.Log.Counted("Cut connections") >= 1; }));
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
