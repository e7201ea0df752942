#include "core/TaskScope.h"

#include <algorithm>

namespace vexa {

void TaskScope::Start(Task<> task) {
    if (!task._promise) return;
    task._promise->LogFailures();
    std::erase_if(_tasks, [](const Task<>& kept) { return kept.IsDone(); });
    if (task.IsPending()) _tasks.push_back(std::move(task));
}

void TaskScope::CancelAll() {
    // Newest first: cancelling an older task may release a lock, which must not wake a newer one.
    while (!_tasks.empty()) {
        const Task<> newest = std::move(_tasks.back());
        _tasks.pop_back();
    }
}

bool TaskScope::IsIdle() const {
    return std::ranges::none_of(_tasks, &Task<>::IsPending);
}

} // namespace vexa
