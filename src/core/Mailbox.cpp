/*
 * Queues work under a lock and runs it outside, in the order of posting.
 */
#include "core/Mailbox.h"

#include "core/Mutex.h"

#include <utility>
#include <vector>

namespace vexa {

struct Mailbox::Queue {
    Mutex Lock;
    std::vector<std::function<void()>> Work GUARDED_BY(Lock);
};

Mailbox::Mailbox() : _queue(std::make_shared<Queue>()) {}

void Mailbox::Post(std::function<void()> work) const {
    const MutexLock lock(_queue->Lock);
    _queue->Work.push_back(std::move(work));
}

void Mailbox::Deliver() const {
    std::vector<std::function<void()>> posted;
    {
        const MutexLock lock(_queue->Lock);
        // Taken whole, so that work may itself post without a deadlock; what it posts waits for
        // the next delivery.
        posted = std::exchange(_queue->Work, {});
    }
    for (const auto& work : posted) work();
}

} // namespace vexa
