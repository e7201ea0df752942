/*
 * Raises go through a Walk, whose count holds back erasure: Remove only marks a subscriber, and
 * the sweep that frees it runs at once or when the last walk ends.
 */
#include "core/SubscriberList.h"

#include <utility>

namespace vexa {

SubscriberList::Walk::Walk(std::shared_ptr<SubscriberList> list)
    : _list(std::move(list)), _end(_list->_subscribers.size()) {
    ++_list->_walks;
}

SubscriberList::Walk::~Walk() {
    --_list->_walks;
    _list->Sweep();
}

SubscriberList::Subscriber* SubscriberList::Walk::Next() {
    while (_next < _end && !_list->_closed) {
        Subscriber* subscriber = _list->_subscribers[_next++].get();
        if (!subscriber->HasEnded) return subscriber;
    }
    return nullptr;
}

SubscriberList::Subscriber& SubscriberList::Add(std::unique_ptr<Subscriber> subscriber) {
    return *_subscribers.emplace_back(std::move(subscriber));
}

void SubscriberList::Remove(Subscriber& subscriber) {
    subscriber.HasEnded = true;
    _needsSweep = true;
    Sweep();
}

void SubscriberList::Sweep() {
    if (_walks > 0) return;

    // A handler may own subscriptions to this same event, so destroying it counts as a walk.
    ++_walks;
    // Destroying a handler may remove others; their nested sweep returns early but leaves the flag
    // set, so another pass follows.
    while (std::exchange(_needsSweep, false)) {
        for (size_t i = 0; i < _subscribers.size(); ++i) {
            if (!_subscribers[i]->HasEnded) continue;
            // Held here so that its destructor runs after the erase, when the vector is whole
            // again.
            const std::unique_ptr<Subscriber> ended = std::move(_subscribers[i]);
            // Erasing index 2 steps back to 1, so that the loop looks at 2 again, where the next
            // one now is.
            _subscribers.erase(_subscribers.begin() + static_cast<ptrdiff_t>(i--));
        }
    }
    --_walks;
}

} // namespace vexa
