/*
 * A subscription reaches its list through a weak pointer, so ending it after the list has gone
 * does nothing.
 */
#include "core/Subscription.h"

#include <utility>

namespace vexa {

Subscription::Subscription(std::weak_ptr<SubscriberList> list, SubscriberList::Subscriber& subscriber)
    : _list(std::move(list)), _subscriber(&subscriber) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // What this held before is swapped into the temporary and ends with it.
    Subscription previous = std::move(other);
    std::swap(_list, previous._list);
    std::swap(_subscriber, previous._subscriber);
    return *this;
}

Subscription::~Subscription() {
    Reset();
}

void Subscription::Reset() {
    // Emptied first, so that a second call, even from the handler's destructor, finds nothing to
    // remove.
    if (const auto list = std::exchange(_list, {}).lock()) list->Remove(*_subscriber);
}

Subscription::operator bool() const {
    const auto list = _list.lock();
    return list && !list->IsClosed();
}

void Subscriptions::operator+=(Subscription subscription) {
    _subscriptions.push_back(std::move(subscription));
}

void Subscriptions::Clear() {
    while (!_subscriptions.empty()) {
        // Taken out before it ends, as ending it may destroy a handler that uses this collection.
        const Subscription last = std::move(_subscriptions.back());
        _subscriptions.pop_back();
    }
}

} // namespace vexa
