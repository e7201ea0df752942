#include "local-services/backend/ReaderConnections.h"

namespace vexa::services {

ReaderConnections::Lease::~Lease() {
    // Before the place passes on, so that whoever takes it finds the reader idle.
    if (_reader) _readers.GiveBack(std::move(_reader));
}

ReaderConnections::Lease ReaderConnections::Take(std::string_view address) {
    // A call that waits here has nothing to give up for: it is answered once a reader comes free.
    FairGate::Pass place = *_places.Enter(address, [] { return false; });
    {
        const MutexLock lock(_mutex);
        if (!_idle.empty()) {
            std::unique_ptr<Reader> reader = std::move(_idle.back());
            _idle.pop_back();
            return {*this, std::move(place), std::move(reader)};
        }
        // Every open reader that is not idle has a place of its own, so this one keeps within the total.
        ++_open;
    }
    try {
        return {*this, std::move(place), std::make_unique<Reader>(_file)};
    } catch (...) {
        const MutexLock lock(_mutex);
        --_open;
        throw;
    }
}

size_t ReaderConnections::Open() const {
    const MutexLock lock(_mutex);
    return _open;
}

void ReaderConnections::GiveBack(std::unique_ptr<Reader> reader) {
    {
        const MutexLock lock(_mutex);
        if (_idle.size() < _mostIdle) {
            _idle.push_back(std::move(reader));
            return;
        }
        --_open;
    }
    // Closed without the lock.
    reader.reset();
}

} // namespace vexa::services
