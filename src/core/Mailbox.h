#pragma once

#include <functional>
#include <memory>

namespace vexa {

/// Hands work from any thread to the main thread, in order. Copies share one queue, which may outlive its reader.
class Mailbox {
public:
    Mailbox();

    void Post(std::function<void()> work) const;

    /// Runs, on the calling thread, what has been posted so far.
    void Deliver() const;

private:
    struct Queue;
    std::shared_ptr<Queue> _queue;
};

} // namespace vexa
