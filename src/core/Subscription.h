#pragma once

#include "core/SubscriberList.h"

#include <memory>
#include <vector>

namespace vexa {

/// Keeps a handler subscribed to an `Event` for as long as both live.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<SubscriberList> list, SubscriberList::Subscriber& subscriber);
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    /// Ends it now. The handler is not called again, not even by a raise that is under way.
    void Reset();

    /// Leaves the handler subscribed for the event's whole life, for a subscriber that owns the event's owner.
    void Detach() { _list.reset(); }

    explicit operator bool() const;

private:
    std::weak_ptr<SubscriberList> _list;
    SubscriberList::Subscriber* _subscriber = nullptr;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription);
    void Clear();
    bool IsEmpty() const { return _subscriptions.empty(); }

private:
    std::vector<Subscription> _subscriptions;
};

} // namespace vexa
