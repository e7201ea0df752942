#include "local-services/LocalServices.h"
#include "platform/backend/BackendProtocol.h"
#include "platform/http/HttpExchange.h"
#include "platform/http/HttpsClient.h"
#include "platform/messaging/UdpNetwork.h"
#include "tests/local-services/RealTimeLoop.h"
#include "tests/local-services/support/DatagramFlood.h"
#include "tests/local-services/support/SeatedPlayer.h"
#include "tests/local-services/support/TimedPlayer.h"
#include "tests/platform/messaging/ForgedConnects.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/ThreadSanitizer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using namespace services;

/// The services on 127.0.0.9, a player who joins their match from 127.0.0.1 and another who is seated in theirs, while
/// a sender that forges its source sends from sixty thousand addresses at 127.3.0.1 on.
class ForgedSourceTest : public testing::Test {
protected:
    static constexpr const char* Address = "127.0.0.9";

    uint16_t Port() const {
        return static_cast<uint16_t>(std::stoi(_services.Domain().substr(_services.Domain().find(':') + 1)));
    }

    std::vector<std::string> Warnings() {
        const std::scoped_lock lock(_warningsMutex);
        return _warnings;
    }

    RealTimeLoop _loop;
    TemporaryFolder _folder;
    std::mutex _warningsMutex;
    std::vector<std::string> _warnings;
    LocalServices _services{{.DataDirectory = _folder.Path(), .ListenAddress = Address, .BotAfter = 0ms},
                            _loop.Time,
                            {.Warning = [this](std::string_view line) {
                                const std::scoped_lock lock(_warningsMutex);
                                _warnings.emplace_back(line);
                            }}};
    HttpsClient _http{_loop.Frames.MainThread(), _services.Certificate()};
};

TEST_F(ForgedSourceTest, AJoinAndASeatedPlayersReturnAreAnsweredWhileForgedConnectsOrJunkCome) {
    TimedPlayer ann(_loop, _http, _services.Domain(), "ann");
    const std::string server = ann.FindMatch(_http, _services.Domain());
    SeatedPlayer bea(_loop, _http, _services.Domain(), "bea");
    const auto playFor = [&](std::chrono::milliseconds time) {
        const Clock::TimePoint until = _loop.Time.Now() + time;
        bea.PlayUntil([&] { return _loop.Time.Now() >= until; });
    };

    const std::vector<uint8_t> connect = ClientsFirstDatagram();
    const struct {
        const char* what;
        bool isConnect;
        int perSecond;
        int64_t count;
        int senders;
    } cases[] = {
        {"200 connects a second", true, 200, 100'000, 1},
        {"2,000 connects a second", true, 2'000, 100'000, 2},
        {"a burst of 1,536 connects", true, 1'000'000, 1'536, 1},
        {"600,000 junk datagrams a second", false, LighterUnderThreadSanitizer(600'000), 100'000'000, 4},
        {"1.2 million junk datagrams a second", false, LighterUnderThreadSanitizer(1'200'000), 100'000'000, 4},
    };
    for (const auto& [what, isConnect, perSecond, count, senders] : cases) {
        DatagramFlood flood({.From = "127.3.0.1",
                             .Addresses = 60'000,
                             .Host = Address,
                             .Port = Port(),
                             .PerSecond = perSecond,
                             .Sockets = senders,
                             .Count = count,
                             .Seed = 33,
                             .TimeLimit = 10s,
                             .IsForged = true,
                             .Body = isConnect ? connect : std::vector<uint8_t>{}});
        playFor(300ms);
        if (flood.CannotForge) GTEST_SKIP() << "The system does not let a socket send from an address of its choosing";

        UdpNetwork network;
        EXPECT_THAT(ann.ConnectToMatch(network, server, 1, [] {}), testing::Each(testing::Ne(std::nullopt))) << what;
        EXPECT_NE(bea.Return(1s), std::nullopt) << what;
        EXPECT_GT(flood.Sent, 0) << what;
    }

    // The forged connects were given up, and the log heard of them in a few lines, not one each.
    const auto lines = std::ranges::count_if(
        Warnings(), [](const std::string& line) { return line.starts_with("Refused a handshake"); });
    EXPECT_GE(lines, 1);
    EXPECT_LE(lines, 12);
}

TEST(MatchServerSocket, TheServicesStopWholeWithOneErrorLineWhenItFailsForGood) {
    RealTimeLoop loop;
    TemporaryFolder folder;
    std::mutex mutex;
    std::vector<std::string> errors;
    std::atomic<int> failNext = 0;
    LocalServices services({.DataDirectory = folder.Path(), .Udp = {.ReadError = [&] { return failNext.exchange(0); }}},
                           loop.Time, {.Error = [&](std::string_view line) {
                               const std::scoped_lock lock(mutex);
                               errors.emplace_back(line);
                           }});
    EXPECT_FALSE(services.HasFailed());
    HttpsClient http(loop.Frames.MainThread(), services.Certificate());
    const auto call = [&] {
        HttpExchange exchange(http, {"https://" + services.Domain() + std::string(BackendProtocol::ExecuteFunction)});
        return loop.Await(exchange.ReadAll());
    };
    EXPECT_EQ(call().Status, 401) << "a call without a token is refused for that while they run";

    failNext = EBADF;
    for (const auto giveUpAt = std::chrono::steady_clock::now() + 5s;
         !services.HasFailed() && std::chrono::steady_clock::now() < giveUpAt;)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(services.HasFailed());
    // The backend does not go on as if a match could still be found.
    const HttpResponse stopped = call();
    EXPECT_EQ(stopped.Status, 503);
    EXPECT_THAT(stopped.Body, testing::HasSubstr("The services have stopped"));
    const std::scoped_lock lock(mutex);
    EXPECT_THAT(errors,
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("socket has failed (Bad file descriptor)"),
                                                    testing::HasSubstr("the services stop"))));
}

} // namespace
} // namespace vexa
