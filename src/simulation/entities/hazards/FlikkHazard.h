#pragma once

#include "simulation/entities/hazards/Hazard.h"

namespace vexa {

/// Flikk's trick, which throws five cards: three into the field and two along the wall.
class FlikkHazard final : public Hazard {
public:
    static constexpr F64 ActivationDuration = F64::Ratio(1, 4);

    explicit FlikkHazard(EntitySeat seat) : Hazard(seat, HE::FlikkTrick, ActivationDuration) {}

private:
    void GoOff() override {
        Exploded.Raise();
        const int inward = Transform.InwardSign();
        const F64Vec2 directions[] = {{inward, 0}, {inward, 1}, {inward, -1}, {0, 1}, {0, -1}};
        for (const F64Vec2 direction : directions) Create(PE::FlikkCard, Position(), direction);
    }
};

} // namespace vexa
