#pragma once

#include <coroutine>

namespace vexa {

/// A suspended coroutine's place in a `WaitList`. It lives in the coroutine, so cancelling that leaves the list.
class Waiter {
public:
    Waiter() = default;
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
    ~Waiter() { Leave(); }

private:
    friend class WaitList;

    void Leave();
    void JoinBefore(Waiter& other);

    Waiter* _previous = this;
    Waiter* _next = this;
    std::coroutine_handle<> _coroutine;
};

/// Coroutines that wait for one thing, first come first served. If the list dies first, they wait until cancelled.
class WaitList {
public:
    bool IsEmpty() const { return _head._next == &_head; }

    void Add(Waiter& waiter, std::coroutine_handle<> coroutine);

    /// Does nothing when nobody waits.
    void ResumeFirst();

    /// Resumes those who wait now. They may wait here again, cancel one another or destroy the list.
    void ResumeAll();

    /// Moves the waiters that pass the test to the end of another list.
    template <class Test>
    void MoveTo(WaitList& other, Test test) {
        for (Waiter* next = _head._next; next != &_head;) {
            Waiter& waiter = *next;
            next = waiter._next;
            if (test(waiter)) waiter.JoinBefore(other._head);
        }
    }

    /// Lets an awaitable be just `co_await list.Wait()`.
    class Awaiter {
    public:
        explicit Awaiter(WaitList& list) : _list(list) {}

        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> coroutine) { _list.Add(_waiter, coroutine); }
        void await_resume() const {}

    private:
        WaitList& _list;
        Waiter _waiter;
    };

    [[nodiscard]] Awaiter Wait() { return Awaiter(*this); }

private:
    Waiter _head;
};

} // namespace vexa
