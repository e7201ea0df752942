#include "local-services/FairTurns.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <thread>

namespace vexa::services {
namespace {

using namespace std::chrono_literals;
using Caller = FairTurns::Caller;

/// Waits, a bounded while, for other threads to get where they are going.
bool WaitUntil(const std::function<bool()>& isDone) {
    const auto giveUpAt = std::chrono::steady_clock::now() + 10s;
    while (!isDone() && std::chrono::steady_clock::now() < giveUpAt) std::this_thread::sleep_for(1ms);
    return isDone();
}

TEST(FairTurns, GoRoundTheAddressesThenTheirAccountsThenEachAccountsCallsInOrder) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, Caller>> arrivals;
        std::vector<std::string> served;
    } cases[] = {
        {"one address sends a lot, another once",
         {{"m1", {"m", ".2"}}, {"m2", {"m", ".2"}}, {"m3", {"m", ".2"}}, {"v", {"v", ".3"}}},
         {"m1", "v", "m2", "m3"}},
        {"two accounts behind one address",
         {{"m1", {"m", ".2"}}, {"m2", {"m", ".2"}}, {"m3", {"m", ".2"}}, {"h", {"h", ".2"}}},
         {"m1", "h", "m2", "m3"}},
        {"three addresses",
         {{"a1", {"a", ".2"}}, {"a2", {"a", ".2"}}, {"b1", {"b", ".3"}}, {"b2", {"b", ".3"}}, {"c", {"", ".4"}}},
         {"a1", "b1", "c", "a2", "b2"}},
        {"one account from two addresses",
         {{"x1", {"m", ".2"}}, {"x2", {"m", ".2"}}, {"y1", {"m", ".3"}}, {"v", {"v", ".4"}}},
         {"x1", "y1", "v", "x2"}},
        {"two addresses of one IPv6 /64 are one household",
         {{"a1", {"a", "2001:db8::1"}}, {"b", {"b", "2001:db8::2"}}, {"a2", {"a", "2001:db8::1"}}, {"v", {"v", ".3"}}},
         {"a1", "v", "b", "a2"}},
    };
    for (const auto& [what, arrivals, served] : cases) {
        FairTurns turns({.PerAccount = 8, .PerAddress = 8});
        std::optional<FairTurns::Turn> held(turns.TakeTurn({"", "the services"}));

        std::mutex servedMutex;
        std::vector<std::string> order;
        std::vector<std::thread> threads;
        for (const auto& [name, caller] : arrivals) {
            // One at a time, so that the order in which they came is known.
            const size_t waiting = turns.WaitingForTurn();
            threads.emplace_back([&, name, caller] {
                const FairTurns::Pass pass = turns.Enter(caller);
                const FairTurns::Turn turn = pass.TakeTurn();
                const std::scoped_lock lock(servedMutex);
                order.push_back(name);
            });
            ASSERT_TRUE(WaitUntil([&] { return turns.WaitingForTurn() == waiting + 1; })) << what;
        }
        held.reset();
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(order, served) << what;
    }
}

TEST(FairTurns, HoldEachCallerToItsBoundsAndLetTheFirstThatFitsOnWhenOneOfItsOwnLeaves) {
    FairTurns turns({.PerAccount = 2, .PerAddress = 3});
    std::mutex passesMutex;
    std::map<std::string, FairTurns::Pass> passes;
    std::vector<std::thread> threads;
    const auto enter = [&](const std::string& name, const Caller& caller) {
        threads.emplace_back([&, name, caller] {
            FairTurns::Pass pass = turns.Enter(caller);
            const std::scoped_lock lock(passesMutex);
            passes.emplace(name, std::move(pass));
        });
    };
    const auto entered = [&] {
        const std::scoped_lock lock(passesMutex);
        std::vector<std::string> names;
        for (const auto& [name, pass] : passes) names.push_back(name);
        return names;
    };
    const auto leave = [&](const std::string& name) {
        const std::scoped_lock lock(passesMutex);
        passes.erase(name);
    };
    const auto settle = [&](std::vector<std::string> expected, size_t waiting) {
        return WaitUntil([&] { return entered() == expected && turns.WaitingToEnter() == waiting; });
    };

    enter("m1", {"m", ".2"});
    enter("m2", {"m", ".2"});
    ASSERT_TRUE(settle({"m1", "m2"}, 0));
    enter("m3", {"m", ".2"}); // past the account's bound
    ASSERT_TRUE(settle({"m1", "m2"}, 1));
    enter("n1", {"n", ".2"}); // the address's last place
    ASSERT_TRUE(settle({"m1", "m2", "n1"}, 1));
    enter("n2", {"n", ".2"}); // past the address's bound
    enter("m4", {"m", ".4"}); // past the account's bound, from an address with room
    ASSERT_TRUE(settle({"m1", "m2", "n1"}, 3));
    enter("login", {"", ".4"}); // nobody else's bound holds it up
    ASSERT_TRUE(settle({"login", "m1", "m2", "n1"}, 3));

    leave("m1"); // the first to wait fits again; the others still do not
    EXPECT_TRUE(settle({"login", "m2", "m3", "n1"}, 2));
    leave("n1"); // the address has room, and n2 came before anyone else who fits
    EXPECT_TRUE(settle({"login", "m2", "m3", "n2"}, 1));
    leave("m2"); // the account has room again, and the address is full: m4 comes from elsewhere
    EXPECT_TRUE(settle({"login", "m3", "m4", "n2"}, 0));

    leave("login");
    leave("m3");
    leave("m4");
    leave("n2");
    for (std::thread& thread : threads) thread.join();
}

TEST(FairTurns, NeverLoseAWakeUpNorLetTwoHoldTheTurnNorAnyonePastItsBound) {
    constexpr size_t PerAccount = 2, PerAddress = 3;
    FairTurns turns({.PerAccount = PerAccount, .PerAddress = PerAddress});
    std::mutex countsMutex;
    std::map<std::string, size_t> byAccount, byAddress;
    std::atomic<int> holders = 0, mostHolders = 0, overBound = 0, done = 0;

    constexpr int Threads = 24, CallsEach = 300;
    std::vector<std::thread> threads;
    for (int number = 0; number < Threads; ++number) {
        threads.emplace_back([&, number] {
            std::mt19937 random(number);
            for (int call = 0; call < CallsEach; ++call) {
                const Caller caller{std::to_string(random() % 4), std::to_string(random() % 3)};
                const FairTurns::Pass pass = turns.Enter(caller);
                {
                    const std::scoped_lock lock(countsMutex);
                    if (++byAccount[caller.Account] > PerAccount || ++byAddress[caller.Address] > PerAddress)
                        ++overBound;
                }
                if (random() % 2 == 0) {
                    const FairTurns::Turn turn = pass.TakeTurn();
                    mostHolders = std::max(mostHolders.load(), ++holders);
                    --holders;
                }
                const std::scoped_lock lock(countsMutex);
                --byAccount[caller.Account];
                --byAddress[caller.Address];
            }
            ++done;
        });
    }
    EXPECT_TRUE(WaitUntil([&] { return done == Threads; })) << done << " of " << Threads << " done";
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(mostHolders, 1);
    EXPECT_EQ(overBound, 0);
    EXPECT_EQ(turns.WaitingToEnter() + turns.WaitingForTurn(), 0U);
}

} // namespace
} // namespace vexa::services
