/*
 * Waiters form a ring through the list's head, each linked to itself when alone, so joining and
 * leaving need no null checks.
 */
#include "core/WaitList.h"

namespace vexa {

void Waiter::Leave() {
    _previous->_next = _next;
    _next->_previous = _previous;
    _previous = _next = this;
}

void Waiter::JoinBefore(Waiter& other) {
    Leave();
    _previous = other._previous;
    _next = &other;
    _previous->_next = _next->_previous = this;
}

void WaitList::Add(Waiter& waiter, std::coroutine_handle<> coroutine) {
    waiter._coroutine = coroutine;
    waiter.JoinBefore(_head);
}

void WaitList::ResumeFirst() {
    if (IsEmpty()) return;
    Waiter& first = *_head._next;
    first.Leave();
    first._coroutine.resume();
}

void WaitList::ResumeAll() {
    WaitList due;
    // Whoever waits here again joins the emptied list, not this round, which no longer touches the
    // members.
    MoveTo(due, [](const Waiter&) { return true; });
    while (!due.IsEmpty()) due.ResumeFirst();
}

} // namespace vexa
