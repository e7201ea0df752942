#pragma once

#include "core/Subscription.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace vexa {

/// A notification with any number of subscribers.
///
/// A raise calls the subscribers that were there when it began, in order, and allocates nothing. A handler may
/// subscribe, end subscriptions, raise again or destroy the event. Whoever sees the event as const can only subscribe.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ~Event() {
        if (_list) _list->Close();
    }

    /// The handler takes either all of the event's arguments or none.
    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        if (!_list) _list = std::make_shared<SubscriberList>();
        return {_list, _list->Add(std::make_unique<Bound<Handler>>(std::move(handler)))};
    }

    void Raise(Args... args) {
        if (!HasSubscribers()) return;
        SubscriberList::Walk walk(_list);
        while (auto* subscriber = walk.Next()) static_cast<Callable*>(subscriber)->Call(args...);
    }

    bool HasSubscribers() const { return _list && !_list->IsEmpty(); }

private:
    struct Callable : SubscriberList::Subscriber {
        virtual void Call(Args... args) = 0;
    };

    template <class Handler>
    struct Bound final : Callable {
        explicit Bound(Handler handler) : Function(std::move(handler)) {}

        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Handler&, Args&...>) {
                Function(args...);
            } else {
                Function();
            }
        }

        Handler Function;
    };

    // Shared with the raises that are under way, which may outlive the event.
    mutable std::shared_ptr<SubscriberList> _list;
};

} // namespace vexa
