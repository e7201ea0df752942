/*
 * Lists the effects that can be spawned, numbered from 0 without gaps, so that a value doubles as
 * an index into the table of names.
 */
#pragma once

#include <string_view>

namespace vexa {

/// The templates of assets/effects.
enum class VisualItemType {
    Landing,
    HitEffect,
    JumpTrail,
    ArkField,
    CrystalTrail,
    CrystalPowerUp,
    CrystalGroundWave,
    CrystalBoostExplosion,
    CrystalFailure,
    GroundCrack,
    DefaultHeal,
    PowerUp,
    Explosion,
    FireMagicCircle,
    TravelerDeath,
    LineEffect,
    ArrowLineEffect,
    DashedLineEffect,
    SpriteEffect,
    MeteorTrail,
    SpriteCutoffEffect,
    Dissonance,
    ItemPlaceSwirl,
    BasicTrail,
    TrailBoom,
    SoftCollision,
    PostCollision,
    ItemHitGround,
    GroundShockwave,
    SoundWaveExplosion,
    SpeedUp,
    OspoBoostEffect,
    OspoSlowEffect,
    NexusGameStart,
    SpineEffect,
    StatusGauge,
    TextEffect,
    BeamSource,
    BeamTextureScroll,
    ArosWindTextureScroll,
    ArosLandWindBurst,
    GenericDamage,
};

// Counts from the last entry: `GenericDamage` is 41, which makes 42. A type added after it must
// replace it here, or the table of names would have no room for the new one.
inline constexpr int VisualItemTypeCount = static_cast<int>(VisualItemType::GenericDamage) + 1;

/// Both are empty for a value that is not listed.
std::string_view NameOf(VisualItemType type);
std::string_view VisualItemTypeToPath(VisualItemType type);

} // namespace vexa
