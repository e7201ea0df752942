/*
 * Clears the flag before resuming the first waiter, which then sets it again for itself.
 */
#include "core/AsyncLock.h"

namespace vexa {

Task<AsyncLock::Guard> AsyncLock::Acquire() {
    if (_held) co_await _waiters.Wait();
    _held = true;
    co_return Guard(this);
}

void AsyncLock::Release() {
    _held = false;
    _waiters.ResumeFirst();
}

} // namespace vexa
