#include "local-services/backend/ReaderConnections.h"

namespace vexa::services {

ReaderConnections::Lease::~Lease() {
    if (_reader) _readers.GiveBack(std::move(_reader));
}

ReaderConnections::Lease ReaderConnections::Take() {
    {
        const std::scoped_lock lock(_mutex);
        if (!_idle.empty()) {
            std::unique_ptr<Reader> reader = std::move(_idle.back());
            _idle.pop_back();
            return {*this, std::move(reader)};
        }
    }
    return {*this, std::make_unique<Reader>(_file)};
}

void ReaderConnections::GiveBack(std::unique_ptr<Reader> reader) {
    const std::scoped_lock lock(_mutex);
    if (_idle.size() < MaxIdle) _idle.push_back(std::move(reader));
}

} // namespace vexa::services
