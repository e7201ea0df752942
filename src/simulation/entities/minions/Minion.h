#pragma once

#include "simulation/entities/Jumper.h"

namespace vexa {

/// A small jumper that comes in groups and dies of any damage.
class Minion : public Jumper {
protected:
    Minion(EntitySeat seat, ME kind, const JumperStats& stats)
        : Jumper(seat, kind, DefaultMinionSize, DefaultMinionAttackSize, stats) {}
};

} // namespace vexa
