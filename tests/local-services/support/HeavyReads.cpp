#include "tests/local-services/support/HeavyReads.h"

#include "local-services/LocalServices.h"
#include "local-services/backend/BackendContext.h"
#include "shared/functions/BackendKeys.h"
#include "shared/functions/DataFunctions.h"
#include "shared/functions/FriendFunctions.h"
#include "tests/local-services/support/BoundCaller.h"
#include "tests/local-services/support/BoundedThreads.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <fmt/core.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr size_t SnapshotsPerCall = 256;
constexpr int FarPageSize = 100;
constexpr auto OtherCallPause = 10ms;
constexpr size_t MinOtherCalls = 10;

/// Players made straight in the store, so that no limit on new accounts stands in the way; their ids in order.
std::vector<std::string> FillStore(const std::filesystem::path& file, const Clock& clock) {
    services::Chances chances(1);
    services::BackendContext context(file, services::TitleContent::Parse(services::TitleContent::BuiltInText()), clock,
                                     chances);
    std::vector<std::string> ids;
    Transaction transaction(context.Store);
    for (int number = 0; number < HeavyReadPlayers; ++number) {
        services::Player player{fmt::format("{:016x}", number), fmt::format("a{:015x}", number), context.Now(),
                                context.Title.NewPlayer};
        player.Data.DisplayName = fmt::format("Player{:05}", number);
        player.Data.CurrentTrophies = number % 3'000;
        context.Players.Save(player);
        ids.push_back(player.EntityId);
    }
    transaction.Commit();
    return ids;
}

/// The heavy callers: each makes its calls one after another, as fast as they are answered.
struct Load {
    /// Source address and who calls, for each connection.
    std::vector<std::pair<std::string, int>> Connections;
    int Accounts = 1;
    bool AsksForSnapshots = true;
};

Load LoadOf(HeavyReadLoad load) {
    Load plan;
    const auto spread = [&](int addresses, int perAddress, bool eachItsOwn) {
        for (int address = 0; address < addresses; ++address) {
            for (int connection = 0; connection < perAddress; ++connection) {
                const int account = eachItsOwn ? address * perAddress + connection : 0;
                plan.Connections.emplace_back(fmt::format("127.0.0.{}", 2 + address), account);
            }
        }
        plan.Accounts = eachItsOwn ? addresses * perAddress : 1;
    };
    switch (load) {
    case HeavyReadLoad::SnapshotsFromSevenAddresses: spread(7, 20, false); break;
    case HeavyReadLoad::SnapshotsFromOneAddress: spread(1, 30, false); break;
    case HeavyReadLoad::FarLeaderboardPages:
        spread(7, 4, true);
        plan.AsksForSnapshots = false;
        break;
    }
    return plan;
}

} // namespace

HeavyReadFigures RunHeavyReads(HeavyReadLoad load, std::chrono::milliseconds duration) {
    const TemporaryFolder folder;
    const SystemClock clock;
    const std::vector<std::string> ids = FillStore(folder / "players.sqlite", clock);
    services::LocalServices services({.DataDirectory = folder.Path(), .ListenAddress = "127.0.0.9"}, clock);
    const std::string& domain = services.Domain();
    const std::string& certificate = services.Certificate();

    const Load plan = LoadOf(load);
    // Each account logs in once, from the address of its first connection, and shares its token among them.
    std::vector<std::unique_ptr<BoundCaller>> accounts;
    for (const auto& [address, account] : plan.Connections) {
        if (account == static_cast<int>(accounts.size())) {
            accounts.push_back(
                std::make_unique<BoundCaller>(address, domain, certificate, fmt::format("heavy reader {}", account)));
        }
    }

    GetProfileSnapshotsRequest snapshots;
    snapshots.EntityIds.assign(ids.begin(), ids.begin() + SnapshotsPerCall);
    const GetEntityLeaderboardRequest farPage{std::string(PfStatisticKeys::CurrentTrophiesBoard), FarPageSize,
                                              FarPagePosition};

    HeavyReadFigures figures;
    figures.HeavyConnections = static_cast<int>(plan.Connections.size());
    std::atomic<int> heavyCalls = 0, heavyCallsFailed = 0, connected = 0;

    BoundedThreads threads(duration + 60s);
    for (const auto& [address, account] : plan.Connections) {
        threads.Start([&, address, account] {
            BoundCaller caller(address, *accounts[account]);
            bool hasCalled = false;
            while (!threads.IsDone()) {
                try {
                    if (plan.AsksForSnapshots) {
                        if (FromJson<GetProfileSnapshotsResult>(caller.Call(snapshots)).IsError())
                            throw std::runtime_error("refused");
                    } else {
                        caller.Leaderboard(farPage);
                    }
                    ++heavyCalls;
                    if (!std::exchange(hasCalled, true)) ++connected;
                } catch (const std::exception&) {
                    // Turned away with the others who shook hands at once, or refused: it tries again.
                    ++heavyCallsFailed;
                    std::this_thread::sleep_for(10ms);
                }
            }
        });
    }
    for (const auto giveUpAt = Steady::now() + 30s;
         connected < figures.HeavyConnections && Steady::now() < giveUpAt && !threads.IsDone();) {
        std::this_thread::sleep_for(10ms);
    }

    try {
        BoundCaller other("127.0.0.20", domain, certificate, "other");
        // However slow the machine, at least a few calls, within a bound.
        const auto end = Steady::now() + duration, giveUpAt = end + 30s;
        while ((Steady::now() < end || figures.OtherCallMilliseconds.size() < MinOtherCalls) &&
               Steady::now() < giveUpAt) {
            const int answeredBefore = heavyCalls;
            const auto start = Steady::now();
            const auto result = FromJson<GetDataResult>(other.Call(GetDataRequest{}));
            figures.OtherCallMilliseconds.push_back(
                std::chrono::duration<double, std::milli>(Steady::now() - start).count());
            figures.HeavyCallsAnsweredMeanwhile.push_back(heavyCalls - answeredBefore);
            if (result.IsError()) ++figures.OtherCallsFailed;
            std::this_thread::sleep_for(OtherCallPause);
        }
    } catch (const std::exception&) {
        ++figures.OtherCallsFailed;
    }
    threads.Stop();

    figures.HeavyCalls = heavyCalls;
    figures.HeavyCallsFailed = heavyCallsFailed;
    return figures;
}

} // namespace vexa
