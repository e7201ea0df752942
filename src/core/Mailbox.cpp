#include "core/Mailbox.h"

#include <mutex>
#include <utility>
#include <vector>

namespace vexa {

struct Mailbox::Queue {
    std::mutex Mutex;
    std::vector<std::function<void()>> Work;
};

Mailbox::Mailbox() : _queue(std::make_shared<Queue>()) {}

void Mailbox::Post(std::function<void()> work) const {
    const std::scoped_lock lock(_queue->Mutex);
    _queue->Work.push_back(std::move(work));
}

void Mailbox::Deliver() const {
    std::unique_lock lock(_queue->Mutex);
    const auto posted = std::exchange(_queue->Work, {});
    lock.unlock();

    for (const auto& work : posted) work();
}

} // namespace vexa
