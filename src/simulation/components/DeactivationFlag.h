#pragma once

#include "simulation/entities/GameEntity.h"

namespace vexa {

/// Raised by an entity that is done; it lowers itself for the next life.
class DeactivationFlag {
public:
    explicit DeactivationFlag(const GameEntity& owner)
        : _lower(owner.Deactivated.Subscribe([this] { _isRaised = false; })) {}
    DeactivationFlag(const DeactivationFlag&) = delete;
    DeactivationFlag& operator=(const DeactivationFlag&) = delete;

    bool IsRaised() const { return _isRaised; }
    void RaiseFlag() { _isRaised = true; }

private:
    bool _isRaised = false;
    Subscription _lower;
};

} // namespace vexa
