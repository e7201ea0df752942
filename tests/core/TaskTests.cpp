/*
 * Moves coroutine tasks forward by hand: a manual clock is advanced and the scheduler runs one
 * frame at a time, so each test decides when a waiting task may go on. Tasks leave their mark by
 * adding letters to a shared string, which then shows which bodies ran and in what order. Scopes
 * own tasks that no other task awaits.
 */
#include "core/AsyncLock.h"
#include "core/Completion.h"
#include "core/Scheduler.h"
#include "core/TaskScope.h"
#include "tests/core/CapturedLog.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace vexa {
namespace {

using namespace std::chrono_literals;

class Tasks : public testing::Test {
protected:
    void Frame(std::chrono::milliseconds step = 10ms) {
        clock.Advance(step);
        scheduler.RunFrame();
    }

    Task<int> SayAfter(double seconds, char letter) {
        co_await scheduler.Delay(seconds);
        said += letter;
        co_return 7;
    }

    Task<> FailNextFrame() {
        co_await scheduler.NextFrame();
        throw std::runtime_error("no luck");
    }

    ManualClock clock;
    Scheduler scheduler{clock};
    AsyncLock lock;
    std::string said;
    // Declared last so that it is destroyed first, while the scheduler, lock and string its tasks
    // refer to still exist.
    TaskScope scope;
};

TEST_F(Tasks, StartAtOnceAndResumeWhenTheirTimeHasCome) {
    const auto body = [&]() -> Task<int> {
        said += 'a';
        co_await scheduler.NextFrame();
        said += 'b';
        co_return 1 + co_await SayAfter(0.5, 'c');
    };

    Task<int> task = body();
    EXPECT_EQ(said, "a");
    Frame();
    // The half second counts from the first frame, so this ends 1 ms short of it. The next
    // millisecond completes the wait, and the result is 1 + 7 = 8.
    Frame(499ms);
    EXPECT_EQ(said, "ab");
    Frame(1ms);

    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 8);
}

TEST_F(Tasks, AreCancelledWithTheirOwnerEvenWhenAlreadyDue) {
    TaskScope victims;
    const auto killer = [&]() -> Task<> {
        co_await scheduler.NextFrame();
        victims.CancelAll();
    };
    scope.Start(killer());
    // Due in the same frame as the killer, which was started before it, so 'x' must stay unsaid
    // although its time has come.
    victims.Start(SayAfter(0, 'x'));
    scope.Start(SayAfter(0, 'y'));

    Frame();

    EXPECT_EQ(said, "y");
    EXPECT_TRUE(scope.IsIdle());
}

TEST_F(Tasks, CancelledFromWithinRunToTheirNextWaitWithTheirCallerIntact) {
    // After cancelling its own scope, the inner task either reaches another wait or runs to its
    // end. Neither way may the outer task be resumed.
    for (const bool waitsAgain : {true, false}) {
        said.clear();
        const auto inner = [&](const std::string& callersText) -> Task<> {
            co_await scheduler.NextFrame();
            scope.CancelAll();
            said += callersText;
            if (waitsAgain) co_await SayAfter(0, 'x');
        };
        const auto outer = [&]() -> Task<> {
            const auto guard = co_await lock.Acquire();
            // Thirty characters do not fit the small-string buffers of the common standard
            // libraries, so the text lives on the heap, and freeing the caller's frame too early
            // would spoil what the inner task reads.
            const std::string text(30, 'a');
            co_await inner(text);
            said += "outer went on";
        };
        scope.Start(outer());

        Frame();
        EXPECT_FALSE(lock.IsHeld());
        Frame();

        EXPECT_EQ(said, std::string(30, 'a'));
    }
}

TEST_F(Tasks, FailuresReachTheCallerOrElseTheLog) {
    const CapturedLog log;
    const auto catcher = [&]() -> Task<> {
        try {
            co_await FailNextFrame();
        } catch (const std::runtime_error& error) {
            said = error.what();
        }
    };
    scope.Start(catcher());
    scope.Start(FailNextFrame());
    Task<> neverAsked = FailNextFrame();

    Frame();
    EXPECT_EQ(said, "no luck");
    EXPECT_THAT(log.Errors, testing::ElementsAre("A task failed: no luck"));

    // The failure is logged only when the task is dropped without anyone having asked for its
    // result.
    neverAsked.Cancel();
    EXPECT_EQ(log.Errors.size(), 2u);
}

TEST_F(Tasks, TakeALockInTurnAndGiveItUpWhenCancelled) {
    const auto holder = [&](char letter) -> Task<> {
        const auto guard = co_await lock.Acquire();
        said += letter;
        co_await scheduler.NextFrame();
    };
    Task<> a = holder('a'), b = holder('b'), c = holder('c'), d = holder('d');

    // With b gone from the queue, cancelling a hands the lock straight to c, without a frame in
    // between. Each later frame ends one holder, so d follows c.
    b.Cancel();
    a.Cancel();
    EXPECT_EQ(said, "ac");
    Frame();
    Frame();

    EXPECT_EQ(said, "acd");
    EXPECT_FALSE(lock.IsHeld());
}

TEST_F(Tasks, GetAnotherThreadsAnswerOnceAndOnTheMainThread) {
    const Completion<std::string> answer;
    const auto listener = [&]() -> Task<> { said += co_await answer; };
    scope.Start(listener());

    std::jthread([answer, mailbox = scheduler.MainThread()] {
        mailbox.Post([answer] { answer.TrySet("yes"); });
        mailbox.Post([answer] { EXPECT_FALSE(answer.TrySet("no")); });
    }).join();
    // Both posts were queued before join returned, yet nothing is heard until a frame runs them.
    // The second listener then finds the answer already there and needs no further frame.
    EXPECT_EQ(said, "");
    Frame();
    scope.Start(listener());

    EXPECT_EQ(said, "yesyes");
}

} // namespace
} // namespace vexa
