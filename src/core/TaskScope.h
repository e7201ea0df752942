#pragma once

#include "core/Task.h"

#include <vector>

namespace vexa {

/// Owns tasks that nobody awaits, logs their failures and cancels them when it dies.
///
/// Declare it after the members that its tasks use, so that it dies before them.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { CancelAll(); }

    void Start(Task<> task);

    template <class T>
    void Start(Task<T> task) {
        Start(Discard(std::move(task)));
    }

    void CancelAll();
    bool IsIdle() const;

private:
    template <class T>
    static Task<> Discard(Task<T> task) {
        static_cast<void>(co_await task);
    }

    std::vector<Task<>> _tasks;
};

} // namespace vexa
