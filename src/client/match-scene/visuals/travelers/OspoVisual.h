/*
 * Holds the state of one symbol in the making, which the handlers for starting, progress and
 * finishing share.
 */
#pragma once

#include "client/match-scene/visuals/jumpers/TravelerVisual.h"
#include "client/toolkit/effects/SpriteCutoffEffect.h"
#include "simulation/entities/travelers/OspoTraveler.h"

namespace vexa {

/// Ospo, who paints a symbol beside the wall, stroke by stroke.
class OspoVisual final : public TravelerVisual {
public:
    static constexpr JumperLook Look = JumperLook::Traveler("ospo", WithKicks);

    OspoVisual(const OspoTraveler& ospo, VisualSeat seat);

private:
    void CleanUpVisuals() override;
    void OnPaintStarted();
    void OnPaintCountdownUpdated();
    void OnPaintFinished(bool isSuccess);
    void Poof(VisualItemType effect) const;

    const OspoTraveler& _ospo;
    // Empty when no symbol is being painted.
    EffectRef<SpriteCutoffEffect> _ospoPaintSprite;
    // The step of the latest update, from 0 to 3, kept so that the punch and the stroke sound come
    // only when it changes.
    int _currentPaintStep = 0;
};

} // namespace vexa
