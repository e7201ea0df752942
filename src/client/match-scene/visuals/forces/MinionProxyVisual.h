#pragma once

#include "client/match-scene/visuals/EntityVisual.h"
#include "simulation/entities/forces/MinionProxy.h"

namespace vexa {

/// Nothing to see: the minions that it sets down have visuals of their own.
class MinionProxyVisual final : public EntityVisual {
public:
    MinionProxyVisual(const MinionProxy& proxy, VisualSeat seat) : EntityVisual(proxy, seat) {}

private:
    void ActivateEntityVisual() override {}
};

} // namespace vexa
