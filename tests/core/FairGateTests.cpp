#include "core/FairGate.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <mutex>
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
    return isDone();
}

/// One who waits at the gate on a thread of its own, and holds its place until told to go.
struct Waiter {
    Waiter(FairGate& gate, std::string address, std::mutex& servedMutex, std::vector<std::string>& served)
        : Address(std::move(address)), Thread([&, this] {
              auto pass = gate.Enter(Address, [this] { return GivesUp.load(); });
              {
                  const std::scoped_lock lock(servedMutex);
                  served.push_back(pass ? Address : "gave up: " + Address);
              }
              WaitUntil([this] { return Goes.load(); });
          }) {}
    ~Waiter() {
        Goes = true;
        Thread.join();
    }

    std::string Address;
    std::atomic<bool> GivesUp = false;
    std::atomic<bool> Goes = false;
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
    std::list<Waiter> waiters;
    for (const char* address : {"127.1.0.1", "127.1.0.1", "127.1.0.1", "127.1.0.2", "127.1.0.3", "127.1.0.4"}) {
        waiters.emplace_back(gate, address, servedMutex, served);
        ASSERT_TRUE(WaitUntil([&] { return gate.Waiting() == waiters.size(); }));
    }

    // One who gives up leaves the line without a place, and without taking one from the rest.
    waiters.back().GivesUp = true;
    gate.WakeAll();
    ASSERT_TRUE(WaitUntil([&] { return count() == 1; }));

    first.reset();
    for (size_t done = 2; done <= waiters.size(); ++done) {
        ASSERT_TRUE(WaitUntil([&] { return count() == done; })) << done;
        // The one served last goes, and so makes room for the next.
        const std::string last = [&] {
            const std::scoped_lock lock(servedMutex);
            return served.back();
        }();
        for (Waiter& waiter : waiters) {
            if (waiter.Address == last && !waiter.Goes && !waiter.GivesUp) {
                waiter.Goes = true;
                break;
            }
        }
    }
    EXPECT_THAT(served,
                ElementsAre("gave up: 127.1.0.4", "127.1.0.1", "127.1.0.2", "127.1.0.3", "127.1.0.1", "127.1.0.1"));
    EXPECT_EQ(gate.Waiting(), 0U);
}

} // namespace
} // namespace vexa
