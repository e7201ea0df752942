/*
 * Extends the shared traveler visual with sounds for traps and cards, a gauge for the invisibility
 * counter, and a fade that follows the invisibility state.
 */
#pragma once

#include "client/match-scene/visuals/jumpers/TravelerVisual.h"
#include "simulation/entities/travelers/FlikkTraveler.h"

namespace vexa {

/// Flikk, who throws cards and half fades from sight.
class FlikkVisual final : public TravelerVisual {
public:
    static constexpr JumperLook Look = JumperLook::Traveler("flikk", WithWeapon);

    FlikkVisual(const FlikkTraveler& flikk, VisualSeat seat) : TravelerVisual(flikk, seat, Look) {
        StatusBar().AddCounterListener(flikk.InvisibilityCounter);
        // The event carries the new state, so one handler serves both ways: alpha 0.5 when
        // invisible, 1 when visible again.
        Listen(flikk.InvisibilityStateChanged, [this](bool isInvisible) { Fade(isInvisible ? InvisibleAlpha : 1); });
        PlayOn(flikk.PlacedTrap, ClipType::PlaceItem, 0.5f);
        PlayOn(flikk.CardsThrown, ClipType::Flikk_Card_Throw);
    }

private:
    static constexpr float InvisibleAlpha = 0.5f;

    void Fade(float alpha) {
        // There may be no figure at the moment; the side ring fades regardless.
        if (Figure()) Figure()->SetAlpha(alpha);
        FadeSideRing(alpha);
    }
};

} // namespace vexa
