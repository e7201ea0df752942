#pragma once

#include "simulation/components/DeactivationFlag.h"
#include "simulation/physics/CastHelperBody.h"

namespace vexa {

/// A spell, a carrier or a trail: it acts on the field, but has no body that anything could hit.
class Force : public GameEntity {
protected:
    /// The health is only for show.
    Force(EntitySeat seat, FE kind, int health = 100) : GameEntity(seat, kind), _health(health) {}

    virtual void OnActivated() {}
    void UpdateEntity() override {}
    bool CanBeDeactivated() const override { return _finished.IsRaised(); }

    /// Ends this life with the current update, or the next.
    void Finish() { _finished.RaiseFlag(); }
    bool IsFinished() const { return _finished.IsRaised(); }

private:
    InteractInfo GreetingResponse(const InteractInfo&) final { return InteractInfo(*this); }
    void ProcessGreeting(InteractInfo&, InteractInfo&) final {}
    void CloseGreeting(const InteractInfo&, const InteractInfo&) final {}
    void DeactivateEntity() final {}

    void ActivateEntity() final {
        Status.InitializeHealth(_health);
        OnActivated();
    }

    int _health;
    DeactivationFlag _finished{*this};
};

} // namespace vexa
