#include "core/TaskState.h"

#include "core/GameLog.h"

namespace vexa {

TaskState::~TaskState() {
    if (_destroyed) *_destroyed = true;
    if (_parent) _parent->_child = nullptr;
    if (_child) _child->_parent = nullptr;
    LogFailure();
}

void TaskState::Cancel() {
    _cancelled = true;
    if (!IsOnStack()) _coroutine.destroy();
}

void TaskState::ContinueWith(TaskState& parent) {
    _parent = &parent;
    parent._child = this;
}

void TaskState::RethrowFailure() {
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void TaskState::LogFailures() {
    _logsFailures = true;
    LogFailure();
}

void TaskState::unhandled_exception() {
    _failure = std::current_exception();
    if (_logsFailures) LogFailure();
}

bool TaskState::Suspend() {
    _running = false;

    // Destroying a coroutine destroys the task that it awaits, if it owns it; one that it only watches lives on.
    for (TaskState* cancelled = OutermostCancelled(); cancelled; cancelled = OutermostCancelled()) {
        bool destroyed = false;
        _destroyed = &destroyed;
        cancelled->_coroutine.destroy();
        if (destroyed) return false;
        _destroyed = nullptr;
    }
    return true;
}

std::coroutine_handle<> TaskState::Finish() {
    _done = true;
    if (!Suspend() || !_parent) return std::noop_coroutine();

    TaskState& parent = *std::exchange(_parent, nullptr);
    parent._child = nullptr;
    return parent._coroutine;
}

TaskState* TaskState::OutermostCancelled() {
    TaskState* found = nullptr;
    for (TaskState* state = this; state; state = state->_parent) {
        if (state->_cancelled) found = state;
    }
    return found;
}

// An awaited task may be using its caller's locals, so the caller counts as running too.
bool TaskState::IsOnStack() const {
    return _running || (_child && _child->IsOnStack());
}

void TaskState::LogFailure() {
    try {
        RethrowFailure();
    } catch (const std::exception& error) {
        GameLog::Error("A task failed: {}", error.what());
    } catch (...) {
        GameLog::Error("A task failed");
    }
}

} // namespace vexa
