/*
 * Shows Ospo's painting as a sprite that is uncovered in steps. PaintStarted spawns it, each
 * countdown update sets how much is seen, and PaintFinished lets it go with an animation for
 * success or failure. _ospoPaintSprite ties these together: it is set only while a symbol is being
 * painted, and the handlers decide by it what to do.
 */
#include "client/match-scene/visuals/travelers/OspoVisual.h"

#include "client/toolkit/EnumTable.h"
#include "core/GameLog.h"

#include <algorithm>

namespace vexa {
namespace {

struct Symbol {
    std::string_view SpriteName;
    Color Paint;
};

/// By ability: boost, slow, sun.
constexpr Symbol Symbols[] = {
    {"ospo_symbol_0", {0.98f, 0.12f, 0.05f, 1}},
    {"ospo_symbol_1", {0, 0.92f, 0, 1}},
    {"ospo_symbol_2", {1, 0.75f, 0, 1}},
};

constexpr float SymbolScale = 2;
constexpr float StrokeVolume = 0.15f;

/// How much of the symbol each step shows.
constexpr float Cutoffs[] = {0.3f, 0.55f, 0.8f};
constexpr int MaxPaintSteps = std::size(Cutoffs);
constexpr int LastPaintStep = MaxPaintSteps - 1;

} // namespace

OspoVisual::OspoVisual(const OspoTraveler& ospo, VisualSeat seat) : TravelerVisual(ospo, seat, Look), _ospo(ospo) {
    StatusBar().AddCounterListener(ospo.PaintCountdown);
    Listen(ospo.PaintStarted, [this] { OnPaintStarted(); });
    Listen(ospo.PaintCountdown.Updated, [this] { OnPaintCountdownUpdated(); });
    Listen(ospo.PaintFinished, [this](bool isSuccess) { OnPaintFinished(isSuccess); });
    Listen(ospo.OspoBoostActivated, [this] { Poof(VisualItemType::OspoBoostEffect); });
    Listen(ospo.OspoSlowActivated, [this] { Poof(VisualItemType::OspoSlowEffect); });
    PlayOn(ospo.OspoSunActivated, ClipType::Ospo_Fire);
}

void OspoVisual::CleanUpVisuals() {
    TravelerVisual::CleanUpVisuals();
    // A symbol cut short counts as a failure. Without the check, a clean-up with nothing being
    // painted would log the warning in OnPaintFinished.
    if (_ospoPaintSprite) OnPaintFinished(false);
}

void OspoVisual::OnPaintStarted() {
    // Ends a symbol that is still there, since the reference to it is about to be overwritten.
    _ospoPaintSprite.ForceStop();
    // The order of Symbols has to match the ability index; an index beyond the table throws.
    const Symbol& symbol = EntryFor(Symbols, _ospo.CurrentAbilityIndex(), "ability");
    auto& sprite = SpawnAt<SpriteCutoffEffect>(VisualItemType::SpriteCutoffEffect, ToVector2(_ospo.SymbolPosition()),
                                               SideRotation());
    _ospoPaintSprite = sprite;
    sprite.SetSprite(symbol.SpriteName);
    sprite.SetColor(symbol.Paint);
    sprite.SetScale(SymbolScale);
    sprite.OspoPaintPunchAnimation();

    _currentPaintStep = 0;
    PlaySound(ClipType::Ospo_Paint, StrokeVolume);
}

void OspoVisual::OnPaintCountdownUpdated() {
    const Counter& countdown = _ospo.PaintCountdown;
    if (!_ospoPaintSprite) {
        // A countdown that returns to zero after the symbol is gone does not begin a new one.
        if (countdown.CurrentCount() == 0) return;
        // A collision has spoilt the symbol, and he begins it again unannounced.
        OnPaintStarted();
    }

    // Integer division gives steps 0 to 2, and 3 only at the full count. With a limit of 60,
    // counts 0 to 19 are step 0, 20 to 39 step 1, 40 to 59 step 2, and 60 is step 3.
    const int step = countdown.CurrentCount() * MaxPaintSteps / countdown.UpperLimit();
    if (step != _currentPaintStep) {
        _ospoPaintSprite->OspoPaintPunchAnimation();
        // The finished symbol makes its own sound.
        if (_currentPaintStep != LastPaintStep) PlaySound(ClipType::Ospo_Paint, StrokeVolume);
    }
    _currentPaintStep = step;
    // Step 3 has no cutoff of its own and keeps the last one, 0.8.
    _ospoPaintSprite->SetCutoff(Cutoffs[std::min(step, LastPaintStep)]);
}

void OspoVisual::OnPaintFinished(bool isSuccess) {
    // Releasing empties the reference but leaves the sprite to play its last animation. Later
    // countdown updates then find no symbol and cannot disturb it.
    SpriteCutoffEffect* symbol = _ospoPaintSprite.Release();
    if (!symbol) {
        GameLog::Warning("Ospo.OnPaintFinished: sprite is null");
    } else if (isSuccess) {
        symbol->OspoPaintSuccessAnimation();
    } else {
        symbol->OspoPaintFailureAnimation();
    }
}

// The boost and the slow appear where the symbol was painted, not at Ospo himself.
void OspoVisual::Poof(VisualItemType effect) const {
    PlaySound(ClipType::Ospo_Poof);
    SpawnAt(effect, ToVector2(_ospo.SymbolPosition()));
}

} // namespace vexa
