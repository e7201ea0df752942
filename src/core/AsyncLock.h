#pragma once

#include "core/Task.h"
#include "core/WaitList.h"

#include <memory>

namespace vexa {

/// A lock that tasks wait for in turn: `auto guard = co_await lock.Acquire();`. It must outlive its guards.
class AsyncLock {
    struct Releaser {
        void operator()(AsyncLock* lock) const { lock->Release(); }
    };

public:
    /// Holds the lock until it is reset or destroyed; the next task in line then runs at once.
    using Guard = std::unique_ptr<AsyncLock, Releaser>;

    Task<Guard> Acquire();
    bool IsHeld() const { return _held; }

private:
    void Release();

    WaitList _waiters;
    bool _held = false;
};

} // namespace vexa
