/*
 * Admits connections against three limits and hands each a `Place`, whose destructor gives the
 * room back. All counts change under one mutex.
 */
#include "local-services/https/ConnectionLimits.h"

namespace vexa::services {

ConnectionLimits::Place::~Place() {
    if (_limits) _limits->Release(_address, _isHandshaking);
}

void ConnectionLimits::Place::EndHandshake() {
    // The exchange makes a second call do nothing, and tells `Release` not to subtract the
    // handshake again.
    if (!_limits || !std::exchange(_isHandshaking, false)) return;
    const std::scoped_lock lock(_limits->_mutex);
    --_limits->_byAddress.at(_address).Handshaking;
}

std::optional<ConnectionLimits::Place> ConnectionLimits::TryAdmit(const std::string& address) {
    const std::scoped_lock lock(_mutex);
    Count& count = _byAddress[address];
    if (_open >= MaxOpen || count.Open >= MaxOpenPerAddress || count.Handshaking >= MaxHandshakingPerAddress) {
        // The lookup above may have just made this entry; refused strangers must not pile up in
        // the map.
        if (count.Open == 0) _byAddress.erase(address);
        return std::nullopt;
    }
    ++_open;
    ++count.Open;
    ++count.Handshaking;
    return Place(*this, address);
}

void ConnectionLimits::Release(const std::string& address, bool isHandshaking) {
    const std::scoped_lock lock(_mutex);
    const auto entry = _byAddress.find(address);
    --_open;
    --entry->second.Open;
    if (isHandshaking) --entry->second.Handshaking;
    if (entry->second.Open == 0) _byAddress.erase(entry);
}

} // namespace vexa::services
