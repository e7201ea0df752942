#pragma once

#include <mutex>

// Clang checks, as the code compiles, which lock guards which field and which locks a function needs or takes
// (-Wthread-safety). Other compilers see nothing of it.
#if defined(__clang__)
#define VEXA_THREAD_ATTRIBUTE(x) __attribute__((x))
#else
#define VEXA_THREAD_ATTRIBUTE(x)
#endif

#define CAPABILITY(x) VEXA_THREAD_ATTRIBUTE(capability(x))
#define SCOPED_CAPABILITY VEXA_THREAD_ATTRIBUTE(scoped_lockable)
#define GUARDED_BY(x) VEXA_THREAD_ATTRIBUTE(guarded_by(x))
#define PT_GUARDED_BY(x) VEXA_THREAD_ATTRIBUTE(pt_guarded_by(x))
#define ACQUIRED_BEFORE(...) VEXA_THREAD_ATTRIBUTE(acquired_before(__VA_ARGS__))
#define ACQUIRED_AFTER(...) VEXA_THREAD_ATTRIBUTE(acquired_after(__VA_ARGS__))
#define REQUIRES(...) VEXA_THREAD_ATTRIBUTE(requires_capability(__VA_ARGS__))
#define ACQUIRE(...) VEXA_THREAD_ATTRIBUTE(acquire_capability(__VA_ARGS__))
#define RELEASE(...) VEXA_THREAD_ATTRIBUTE(release_capability(__VA_ARGS__))
#define TRY_ACQUIRE(...) VEXA_THREAD_ATTRIBUTE(try_acquire_capability(__VA_ARGS__))
#define EXCLUDES(...) VEXA_THREAD_ATTRIBUTE(locks_excluded(__VA_ARGS__))
#define RETURN_CAPABILITY(x) VEXA_THREAD_ATTRIBUTE(lock_returned(x))
#define NO_THREAD_SAFETY_ANALYSIS VEXA_THREAD_ATTRIBUTE(no_thread_safety_analysis)

namespace vexa {

/// A `std::mutex` that the compiler knows to be a lock, so that what it guards is checked.
/// `std::condition_variable_any` waits on it through `MutexLock`.
class CAPABILITY("mutex") Mutex {
public:
    void lock() ACQUIRE() { _mutex.lock(); }
    void unlock() RELEASE() { _mutex.unlock(); }
    bool try_lock() TRY_ACQUIRE(true) { return _mutex.try_lock(); }

private:
    std::mutex _mutex;
};

/// Holds a `Mutex` for as long as it lives, like `std::scoped_lock`, but checked. It can be let go for a wait and taken
/// again (`lock`, `unlock`), as a condition variable does.
class SCOPED_CAPABILITY MutexLock {
public:
    explicit MutexLock(Mutex& mutex) ACQUIRE(mutex) : _mutex(mutex) { _mutex.lock(); }
    ~MutexLock() RELEASE() {
        if (_isHeld) _mutex.unlock();
    }

    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

    void lock() ACQUIRE() {
        _mutex.lock();
        _isHeld = true;
    }
    void unlock() RELEASE() {
        _isHeld = false;
        _mutex.unlock();
    }

private:
    Mutex& _mutex;
    bool _isHeld = true;
};

} // namespace vexa
