/*
 * Kills the services while a purchase is on its way, and checks that the batch sent again after
 * the restart is applied once. The client talks to a relay whose address stays the same while the
 * services behind it are replaced. In each round a first crush is cut off, the services start
 * anew, and a second crush carries the lost batch along. The database is opened directly only
 * while the services are down.
 */
#include "local-services/backend/PlayerStore.h"
#include "shared/functions/DataFunctions.h"
#include "tests/local-services/CuttingRelay.h"
#include "tests/local-services/Installation.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <random>

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr ShopItemPointer CoinPack{PurchaseType::Coin, 0, 0};
constexpr int CoinPackGems = 40;
constexpr int MarbleGems = 30;

/// Opens what it gives, as the menu would.
Task<CrushResult> Crush(PlayerInventory& inventory) {
    const auto state = inventory.PurchaseAndCrushMarble({MarbleType::Special, 0}, MarblePurchaseCount::Single);
    CrushResult contents = co_await state.Result.value().CrushResultTask;
    // A failed crush is not opened here. Its contents come later, through `LateCrushOpened`.
    if (contents.IsSuccess()) inventory.ProcessSuccessfulMarbleOpen(*contents.Result);
    co_return contents;
}

/// What the store holds for the player, read while the services are down.
Inventory Stored(const std::filesystem::path& folder, const std::string& entityId) {
    Database database(folder / "players.sqlite");
    Inventory inventory;
    inventory.InitializeData(services::PlayerStore(database).Load(entityId).Data);
    return inventory;
}

void ExpectSameHoldings(const Inventory& client, const Inventory& stored) {
    // Compares type, level and points of the cards, in order; other differences between cards go
    // unnoticed.
    const auto cards = [](const Inventory& inventory) {
        std::vector<std::tuple<EIT, int, int>> levels;
        levels.reserve(inventory.EntityItemInstances.size());
        for (const auto& card : inventory.EntityItemInstances) {
            levels.emplace_back(card.EntityItemType, card.Level, card.LevelPoints);
        }
        return levels;
    };
    EXPECT_EQ(client.VirtualCurrencies, stored.VirtualCurrencies);
    EXPECT_EQ(cards(client), cards(stored));
    EXPECT_EQ(client.MarbleStock, stored.MarbleStock);
}

TEST(VexaServices, ABatchResentAfterTheServicesDiedIsAppliedOnce) {
    RealTimeLoop loop;
    const TemporaryFolder folder;
    const auto data = folder / "services";
    CuttingRelay relay;
    std::optional<ServicesProcess> services;
    const auto start = [&] {
        services.reset();
        services.emplace(data);
        relay.SetServer(services->Domain);
    };
    start();

    std::string entityId;
    {
        // Makes the account and goes away at the end of the statement. The folder keeps who the
        // player is, so the later installation on it is the same one.
        entityId = Installation(loop, services->Certificate, relay.Domain(), folder / "ann").Data.Profile.EntityId;
    }
    services->Stop(SIGKILL);
    {
        Database database(data / "players.sqlite");
        services::PlayerStore store(database);
        services::Player player = store.Load(entityId);
        // No coins and 10'000 gems, from which the sum at the end is counted.
        player.Data.Currencies = {0, 10'000, 0, 0};
        store.Save(player);
    }
    start();

    Installation ann(loop, services->Certificate, relay.Domain(), folder / "ann");
    PlayerInventory& inventory = ann.Data.Inventory;
    int lateCrushes = 0;
    const Subscription late = ann.Data.Actions.LateCrushOpened.Subscribe([&](auto) { ++lateCrushes; });
    // A change in the time of the write-ahead log is taken as the sign of a commit. The error code
    // keeps a missing file from throwing.
    const auto commitTime = [&] {
        std::error_code error;
        return std::filesystem::last_write_time(data / "players.sqlite-wal", error);
    };

    // A fixed seed, so that the delays repeat from run to run.
    std::mt19937 chance(18);
    constexpr int Rounds = 6;
    int cutsAfterCommit = 0;
    for (int round = 0; round < Rounds; ++round) {
        // Rounds 0 and 3 cut at the commit itself, the others after a random delay of up to 10 ms.
        const std::optional<std::chrono::microseconds> delay =
            round % 3 == 0 ? std::nullopt
                           : std::optional(std::chrono::microseconds(std::uniform_int_distribution(0, 10'000)(chance)));
        SCOPED_TRACE(delay ? std::to_string(delay->count()) + " µs" : "at the commit");

        ASSERT_TRUE(inventory.TryPurchaseShopItem(CoinPack).IsSuccess());
        // So that the batch goes over a connection whose handshake is done.
        ASSERT_TRUE(loop.Await(ann.Data.Api.ExecuteFunction(GetTitleFilesDataRequest{})).IsSuccess());
        const auto before = commitTime();
        relay.Arm(delay, [&] { return commitTime() != before; }, [&] { services->Stop(SIGKILL); });
        EXPECT_TRUE(loop.Await(Crush(inventory)).IsError());
        ASSERT_TRUE(relay.HasCut());
        cutsAfterCommit += commitTime() != before;

        // The next flush carries the batch again, with a newer crush behind it.
        start();
        EXPECT_TRUE(loop.Await(Crush(inventory)).IsSuccess());
        // The lost crush has to turn up once in each round, by way of the second one.
        EXPECT_EQ(lateCrushes, round + 1);

        services->Stop(SIGKILL);
        ExpectSameHoldings(inventory, Stored(data, entityId));
        start();
    }
    // At least the two rounds without a delay must have cut after the commit. Otherwise the resent
    // batch would have been new to the store, and nothing proved.
    EXPECT_GE(cutsAfterCommit, Rounds / 3);
    // A round pays for one coin pack and two marbles, 40 + 2 * 30 = 100 gems, so six rounds leave
    // 9'400.
    EXPECT_EQ(inventory.Balance(CurrencyType::Gem), 10'000 - Rounds * (CoinPackGems + 2 * MarbleGems));
}

} // namespace
} // namespace vexa
