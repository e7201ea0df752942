/*
 * Checks in what order a gate with a single place lets waiting addresses in, and how waiters leave
 * the line early. Each waiter runs on its own thread, enters the gate, notes the outcome in a
 * shared list under a mutex, and keeps its place until its flag lets it go. The tests line the
 * waiters up one by one, free the place, and then release whoever was served last, so the list
 * shows the gate's order.
 */
#include "core/FairGate.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Waits, a bounded while, for what the gate's waiters do.
bool WaitUntil(const std::function<bool()>& isDone) {
    const auto giveUpAt = std::chrono::steady_clock::now() + 10s;
    while (!isDone() && std::chrono::steady_clock::now() < giveUpAt) std::this_thread::sleep_for(1ms);
    // Asks once more, so a condition that came true just at the deadline still counts.
    return isDone();
}

/// One who waits at the gate on a thread of its own, and holds its place until told to go.
struct Waiter {
    Waiter(FairGate& gate, std::string address, std::mutex& servedMutex, std::vector<std::string>& served)
        : Address(std::move(address)), Thread([&, this] {
              auto pass = gate.Enter(Address, [this] { return GivesUp.load(); }, Stop.get_token());
              {
                  const std::scoped_lock lock(servedMutex);
                  served.push_back(pass ? Address : "gave up: " + Address);
              }
              // The pass lives until this function returns, so the place stays taken while the
              // waiter stays. The wait is bounded, so a waiter that is never told to go still
              // gives its place back.
              WaitUntil([this] { return Goes.load(); });
          }) {}
    ~Waiter() {
        // Has to come before the join, which would otherwise last until the thread's own wait runs
        // out.
        Goes = true;
        Thread.join();
    }

    std::string Address;
    std::atomic<bool> GivesUp = false;
    std::atomic<bool> Goes = false;
    std::stop_source Stop;
    /// Last, so that it starts once the rest is made.
    std::thread Thread;
};

TEST(FairGate, ServesEachWaitingAddressInTurnHoweverManyWaitersItHas) {
    FairGate gate(1);
    auto first = gate.Enter("127.0.0.1", [] { return false; });
    ASSERT_TRUE(first);

    std::mutex servedMutex;
    std::vector<std::string> served;
    const auto count = [&] {
        const std::scoped_lock lock(servedMutex);
        return served.size();
    };
    // A list, because a waiter's thread holds its address in memory and it must not move. Declared
    // after the mutex and the names, so the threads are joined before those are destroyed.
    std::list<Waiter> waiters;
    for (const char* address : {"127.1.0.1", "127.1.0.1", "127.1.0.1", "127.1.0.2", "127.1.0.3", "127.1.0.4"}) {
        waiters.emplace_back(gate, address, servedMutex, served);
        // Starts the next thread only once this one stands in line; otherwise the order of arrival
        // would be left to the scheduler.
        ASSERT_TRUE(WaitUntil([&] { return gate.Waiting() == waiters.size(); }));
    }

    // One who gives up leaves the line without a place, and without taking one from the rest.
    waiters.back().GivesUp = true;
    // Setting the flag alone wakes nobody; the waiters have to be woken to ask their condition
    // again.
    gate.WakeAll();
    ASSERT_TRUE(WaitUntil([&] { return count() == 1; }));

    first.reset();
    // Starts at two, since the waiter that gave up is already in the list.
    for (size_t done = 2; done <= waiters.size(); ++done) {
        ASSERT_TRUE(WaitUntil([&] { return count() == done; })) << done;
        // The one served last goes, and so makes room for the next.
        const std::string last = [&] {
            const std::scoped_lock lock(servedMutex);
            return served.back();
        }();
        for (Waiter& waiter : waiters) {
            // Several waiters share an address, so this picks the earliest not yet released, which
            // counts on one address's waiters being served in order of arrival.
            if (waiter.Address == last && !waiter.Goes && !waiter.GivesUp) {
                waiter.Goes = true;
                break;
            }
        }
    }
    // The first address has three waiters but gets one turn per round: .1, .2, .3, and only then
    // its remaining two.
    EXPECT_THAT(served,
                ElementsAre("gave up: 127.1.0.4", "127.1.0.1", "127.1.0.2", "127.1.0.3", "127.1.0.1", "127.1.0.1"));
    EXPECT_EQ(gate.Waiting(), 0U);
}

TEST(FairGate, ServesInTheOrderItWasMadeFor) {
    const struct {
        FairGate::Order order;
        std::vector<std::string> served;
    } cases[] = {
        {FairGate::Order::InTurn, {"127.1.0.1", "127.1.0.2", "127.1.0.3", "127.1.0.1"}},
        // The one never served before goes first, then the one served once, and the one served often last.
        {FairGate::Order::LeastUsedFirst, {"127.1.0.3", "127.1.0.2", "127.1.0.1", "127.1.0.1"}},
    };
    for (const auto& [order, expected] : cases) {
        FairGate gate(1, order);
        // The pass is a temporary that ends with the statement, so the only place is free again
        // for each use. This leaves .1 with five uses, .2 with one and .3 with none.
        for (int use = 0; use < 5; ++use) EXPECT_TRUE(gate.Enter("127.1.0.1", [] { return false; }));
        EXPECT_TRUE(gate.Enter("127.1.0.2", [] { return false; }));
        auto held = gate.Enter("127.0.0.9", [] { return false; });

        std::mutex servedMutex;
        std::vector<std::string> served;
        std::list<Waiter> waiters;
        for (const char* address : {"127.1.0.1", "127.1.0.1", "127.1.0.2", "127.1.0.3"}) {
            waiters.emplace_back(gate, address, servedMutex, served);
            ASSERT_TRUE(WaitUntil([&] { return gate.Waiting() == waiters.size(); }));
        }
        held.reset();
        for (size_t done = 1; done <= waiters.size(); ++done) {
            ASSERT_TRUE(WaitUntil([&] {
                const std::scoped_lock lock(servedMutex);
                return served.size() == done;
            }));
            const std::scoped_lock lock(servedMutex);
            for (Waiter& waiter : waiters) {
                if (waiter.Address == served.back() && !waiter.Goes) {
                    waiter.Goes = true;
                    break;
                }
            }
        }
        EXPECT_EQ(served, expected);
    }
}

TEST(FairGate, AStopEndsTheWaitOfItsWaiterAlone) {
    FairGate gate(1);
    auto held = gate.Enter("127.0.0.9", [] { return false; });
    std::mutex servedMutex;
    std::vector<std::string> served;
    std::list<Waiter> waiters;
    for (const char* address : {"127.1.0.1", "127.1.0.2"}) {
        waiters.emplace_back(gate, address, servedMutex, served);
        ASSERT_TRUE(WaitUntil([&] { return gate.Waiting() == waiters.size(); }));
    }
    // Ends one wait through its token while the place is still held, so the other waiter must stay
    // in line and get the place afterwards.
    waiters.front().Stop.request_stop();
    ASSERT_TRUE(WaitUntil([&] { return gate.Waiting() == 1; }));
    {
        const std::scoped_lock lock(servedMutex);
        EXPECT_THAT(served, ElementsAre("gave up: 127.1.0.1"));
    }
    held.reset();
    EXPECT_TRUE(WaitUntil([&] {
        const std::scoped_lock lock(servedMutex);
        return served.size() == 2 && served.back() == "127.1.0.2";
    }));
}

} // namespace
} // namespace vexa
