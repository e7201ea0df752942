#include "tests/local-services/support/HeavyBatches.h"

#include "core/Mutex.h"
#include "local-services/LocalServices.h"
#include "platform/http/HttpsClient.h"
#include "platform/messaging/UdpNetwork.h"
#include "shared/functions/DataFunctions.h"
#include "tests/local-services/RealTimeLoop.h"
#include "tests/local-services/support/BackendCaller.h"
#include "tests/local-services/support/BoundCaller.h"
#include "tests/local-services/support/BoundedThreads.h"
#include "tests/local-services/support/MatchGuest.h"
#include "tests/match-listener/TicketWatcher.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr int SenderCount = 4;
constexpr auto OtherCallPause = 10ms;

/// The machine's time, which a test may move on in leaps, so as not to wait for a match's intro.
class LeapingClock final : public Clock {
public:
    TimePoint Now() const override { return _system.Now() + _leapt.load(); }

    void Leap(Duration length) { _leapt = _leapt.load() + length; }

private:
    SystemClock _system;
    std::atomic<Duration> _leapt{};
};

/// Every line of every level, from whichever thread.
class LogLines {
public:
    LogSinks Sinks() {
        const auto keep = [this](std::string_view line) {
            const MutexLock lock(_mutex);
            _lines.emplace_back(line);
        };
        return {keep, keep, keep};
    }

    std::vector<std::string> Since(size_t first) {
        const MutexLock lock(_mutex);
        return {_lines.begin() + static_cast<ptrdiff_t>(std::min(first, _lines.size())), _lines.end()};
    }

    size_t Count() {
        const MutexLock lock(_mutex);
        return _lines.size();
    }

private:
    Mutex _mutex;
    std::vector<std::string> _lines GUARDED_BY(_mutex);
};

/// Each refused, for one reason or another.
RunInventoryActionsRequest LargestRefusedBatch() {
    const InventoryAction refused[] = {InventoryAction::CoinStorePurchase(2), InventoryAction::UnlockTrophyRoad(50),
                                       InventoryAction::UpgradeEntityCard(EIT::t_Duke)};
    RunInventoryActionsRequest request;
    for (size_t index = 0; index < InventoryActionRequestPiece::MaxActions; ++index) {
        request.InventoryActionRequestPiece.InventoryActions.push_back(refused[index % std::size(refused)]);
    }
    return request;
}

} // namespace

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

HeavyBatchFigures RunHeavyBatches(std::chrono::milliseconds duration) {
    const TemporaryFolder folder;
    LeapingClock clock;
    LogLines log;
    services::LocalServices services({.DataDirectory = folder.Path(), .BotAfter = 0s}, clock, log.Sinks());
    const std::string& domain = services.Domain();

    // A player in a match with the AI opponent, which ticks on the services' own thread.
    RealTimeLoop loop;
    HttpsClient http(loop.Frames.MainThread(), services.Certificate());
    BackendCaller ann(http, domain, [&] { loop.Frame(); }, "ann");
    const std::string ticket = ann.NewTicket();
    TicketWatcher watcher(http, domain, ann.EntityId, ticket);
    loop.RunUntil([&] {
        clock.Leap(100ms);
        return watcher.Heard.size() >= 2;
    });

    UdpNetwork network;
    MatchGuest guest(network, clock, ann.Data().EntityItems);
    guest.Connect(domain, ticket);
    loop.RunUntil([&] {
        guest.Update();
        return !guest.Infos.empty();
    });
    loop.RunUntil([&] {
        // Short leaps, so that neither end thinks that the other has gone.
        clock.Leap(500ms);
        for (int update = 0; update < 5; ++update) {
            guest.Update();
            loop.Frame();
        }
        return guest.IsPlaying();
    });

    std::vector<Steady::time_point> arrivals;
    const Subscription ticks = guest.Client.MessageReceived.Subscribe([&](const Message& message) {
        if (static_cast<ServerToClientId>(message.Id()) == ServerToClientId::GameTickArray) {
            arrivals.push_back(Steady::now());
        }
    });

    HeavyBatchFigures figures;
    std::atomic<int> heavyCalls = 0;
    std::atomic<int> heavyCallsFailed = 0;
    const std::string& certificate = services.Certificate();
    const size_t linesBefore = log.Count();

    // Stopped below, or by its own time limit should anything hold the figures up.
    BoundedThreads threads(duration + 30s);
    for (int sender = 0; sender < SenderCount; ++sender) {
        threads.Start([&, sender] {
            try {
                BoundCaller caller(fmt::format("127.0.0.{}", 2 + sender), domain, certificate,
                                   fmt::format("sender {}", sender));
                const auto request = LargestRefusedBatch();
                while (!threads.IsDone()) {
                    const auto result = FromJson<RunInventoryActionsResult>(caller.Call(request));
                    ++(result.IsError() ? heavyCallsFailed : heavyCalls);
                }
            } catch (const std::exception&) {
                ++heavyCallsFailed;
            }
        });
    }
    threads.Start([&] {
        try {
            BoundCaller caller("127.0.0.6", domain, certificate, "other");
            while (!threads.IsDone()) {
                const auto start = Steady::now();
                const auto result = FromJson<GetDataResult>(caller.Call(GetDataRequest{}));
                figures.OtherCallMilliseconds.push_back(
                    std::chrono::duration<double, std::milli>(Steady::now() - start).count());
                if (result.IsError()) ++figures.OtherCallsFailed;
                std::this_thread::sleep_for(OtherCallPause);
            }
        } catch (const std::exception&) {
            ++figures.OtherCallsFailed;
        }
    });

    for (const auto end = Steady::now() + duration; Steady::now() < end;) {
        guest.Update();
        std::this_thread::sleep_for(1ms);
    }
    threads.Stop();

    figures.HeavyCalls = heavyCalls;
    figures.HeavyCallsFailed = heavyCallsFailed;
    figures.TickArrays = static_cast<int>(arrivals.size());
    for (size_t index = 1; index < arrivals.size(); ++index) {
        figures.LargestTickGapMilliseconds =
            std::max(figures.LargestTickGapMilliseconds,
                     std::chrono::duration<double, std::milli>(arrivals[index] - arrivals[index - 1]).count());
    }
    figures.LogLines = log.Since(linesBefore);
    return figures;
}

} // namespace vexa
