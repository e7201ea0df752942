#include "local-services/LocalServices.h"
#include "platform/http/HttpsClient.h"
#include "tests/local-services/support/HttpsOnslaught.h"
#include "tests/local-services/support/PeerChurn.h"
#include "tests/local-services/support/TimedPlayer.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <mutex>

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
    EXPECT_GE(reports, 1);
    EXPECT_LE(reports, 1 + took / 5s);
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

} // namespace
} // namespace vexa
