#pragma once

#include "client/toolkit/sounds/ClipPlayer.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/tween/Tween.h"
#include "shared/records/Content.h"

namespace vexa {

struct CrushMarbleLayout;
struct Toolkit;

/// The noise, sparks and shards of a crush. None of it decides how long anything takes.
class CrusherEffects {
public:
    CrusherEffects(const CrushMarbleLayout& layout, Toolkit& kit) : _layout(layout), _kit(kit) {}

    /// Gives the shards their colour.
    void SetMarbleType(MarbleType type);

    /// An onlooker comes out.
    void Peek() const;
    /// The press lands on the marble.
    void Strike();
    /// The marble begins to give way, and holds out after `seconds`.
    void Strain(float seconds);
    void Burst();

    /// Silences it all, and mends the marble.
    void Reset();

private:
    void Jolt(float strength);

    const CrushMarbleLayout& _layout;
    Toolkit& _kit;
    Color _shardColor;
    ClipPlayer _rumble;
    Tween _pressure;
    Tween _jolt;
    Tween _blast;
};

} // namespace vexa
