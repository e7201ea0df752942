/*
 * Checks what handlers may do to an event while it is being raised: subscribe, unsubscribe, raise
 * again or destroy it. Most tests gather letters in a string, so one comparison shows who was
 * called and in what order.
 */
#include "core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vexa {
namespace {

TEST(Event, CallsThoseWhoWereThereWhenTheRaiseBegan) {
    Event<char> event;
    std::string heard;
    Subscriptions subscriptions;
    subscriptions += event.Subscribe([&](char letter) {
        heard += letter;
        // Added during 'a', so first heard during 'b', which adds another that only a third raise
        // would reach.
        subscriptions += event.Subscribe([&] { heard += '+'; });
    });
    subscriptions += event.Subscribe([&] { heard += '2'; });

    event.Raise('a');
    event.Raise('b');
    subscriptions.Clear();
    event.Raise('c');

    EXPECT_EQ(heard, "a2b2+");
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, AResetHandlerIsSkippedEvenByTheRaiseUnderWay) {
    Event<int> event;
    std::string heard;
    Subscription first, reset, kept;
    first = event.Subscribe([&, name = std::string(40, 'f')] {
        first.Reset();
        reset.Reset();
        event.Raise(2);
        heard += name[0]; // its captures are still there
    });
    reset = event.Subscribe([&] { heard += "reset"; });
    kept = event.Subscribe([&](int number) { heard += std::to_string(number); });

    event.Raise(1);
    event.Raise(3);

    // The nested raise gives "2", the first handler then adds "f", the outer raise goes on with
    // "1", and the last raise gives "3".
    EXPECT_EQ(heard, "2f13");
}

TEST(Event, MayBeDestroyedByItsOwnHandler) {
    auto event = std::make_unique<Event<>>();
    const Subscription destroyer = event->Subscribe([&] { event.reset(); });
    const Subscription later = event->Subscribe([] { FAIL() << "its sender is gone"; });

    event->Raise();

    EXPECT_FALSE(later);
}

TEST(Event, AHandlerMayOwnAnotherSubscription) {
    Event<> event;
    Subscription inner = event.Subscribe([] {});
    Subscription outer = event.Subscribe([kept = std::move(inner)] {});

    outer.Reset();

    EXPECT_FALSE(event.HasSubscribers());
}

} // namespace
} // namespace vexa
