/*
 * Drives a pool of three readers from nine threads, and checks in what order the waiting are
 * served and how many connections are open. The threads arrive one at a time and keep their lease
 * until the test names them, so the test knows who holds a reader and who waits. What they share
 * is guarded by one mutex, and progress is read from the counts of served and waiting, not from
 * fixed sleeps.
 */
#include "local-services/backend/ReaderConnections.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace vexa::services {
namespace {

using namespace std::chrono_literals;

/// Waits, a bounded while, for other threads to get where they are going.
bool WaitUntil(const std::function<bool()>& isDone) {
    const auto giveUpAt = std::chrono::steady_clock::now() + 10s;
    while (!isDone() && std::chrono::steady_clock::now() < giveUpAt) std::this_thread::sleep_for(1ms);
    // Asks once more, so that a condition which came true right at the deadline still counts.
    return isDone();
}

TEST(ReaderConnections, NeverOpenMoreThanTheirTotalServeTheWaitingInTurnByAddressAndKeepOnlyAFewIdle) {
    const TemporaryFolder folder;
    Database writer(folder / "players.sqlite");
    writer.ExecuteScript("CREATE TABLE players (entity_id TEXT)");
    constexpr size_t Total = 3, Idle = 1;
    ReaderConnections readers(folder / "players.sqlite", Total, Idle);

    // Each call holds its reader until it is told to go.
    std::mutex mutex;
    std::condition_variable told;
    std::vector<std::string> served;
    std::set<std::string> letGo;
    size_t mostHeld = 0, held = 0;
    std::vector<std::thread> threads;
    const auto call = [&](const std::string& name, const std::string& address) {
        threads.emplace_back([&, name, address] {
            // Declared before the lock, so it is given back last, after `held` was lowered.
            // Otherwise the next thread could count itself in too early and push `mostHeld` over
            // the total.
            const ReaderConnections::Lease reader = readers.Take(address);
            reader->Store.Query("SELECT count(*) FROM players").Next();
            std::unique_lock lock(mutex);
            served.push_back(name);
            mostHeld = std::max(mostHeld, ++held);
            told.wait(lock, [&] { return letGo.contains(name); });
            --held;
        });
    };
    const auto servedSoFar = [&] {
        const std::scoped_lock lock(mutex);
        return served.size();
    };
    const auto go = [&](const std::string& name) {
        const std::scoped_lock lock(mutex);
        letGo.insert(name);
        told.notify_all();
    };

    // A crowd from one address, and then two more addresses; one at a time, so that the order in which they came is
    // known.
    const std::pair<std::string, std::string> arrivals[] = {
        {"a1", "127.0.0.2"}, {"a2", "127.0.0.2"}, {"a3", "127.0.0.2"}, {"a4", "127.0.0.2"}, {"a5", "127.0.0.2"},
        {"a6", "127.0.0.2"}, {"b1", "127.0.0.3"}, {"b2", "127.0.0.3"}, {"c1", "127.0.0.4"},
    };
    for (const auto& [name, address] : arrivals) {
        // An arrival is either served or waiting, so the sum grows by one in both cases.
        const size_t before = servedSoFar() + readers.Waiting();
        call(name, address);
        ASSERT_TRUE(WaitUntil([&] { return servedSoFar() + readers.Waiting() == before + 1; })) << name;
    }
    EXPECT_EQ(servedSoFar(), Total);
    EXPECT_EQ(readers.Open(), Total);

    // The first three hold the readers. The waiting then take turns by address: a4, b1, c1, a5,
    // b2, a6. After these six releases nobody is left to be served, so the last three are not
    // waited for.
    for (const char* name : {"a1", "a2", "a3", "a4", "b1", "c1", "a5", "b2", "a6"}) {
        const size_t before = servedSoFar();
        go(name);
        if (before < std::size(arrivals)) ASSERT_TRUE(WaitUntil([&] { return servedSoFar() == before + 1; })) << name;
        EXPECT_LE(readers.Open(), Total);
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(served, (std::vector<std::string>{"a1", "a2", "a3", "a4", "b1", "c1", "a5", "b2", "a6"}));
    EXPECT_EQ(mostHeld, Total);
    EXPECT_EQ(readers.Open(), Idle);
}

} // namespace
} // namespace vexa::services
