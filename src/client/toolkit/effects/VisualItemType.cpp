/*
 * Maps effect types to their names and to the file names that the loader puts between "effects/"
 * and ".json". The name table is indexed by the enum's value, so its order must match the enum's.
 */
#include "client/toolkit/effects/VisualItemType.h"

#include <array>

namespace vexa {
namespace {

// clang-format off
constexpr std::array<std::string_view, VisualItemTypeCount> Names = {
    "Landing", "HitEffect", "JumpTrail", "ArkField", "CrystalTrail",
    "CrystalPowerUp", "CrystalGroundWave", "CrystalBoostExplosion", "CrystalFailure", "GroundCrack",
    "DefaultHeal", "PowerUp", "Explosion", "FireMagicCircle", "TravelerDeath",
    "LineEffect", "ArrowLineEffect", "DashedLineEffect", "SpriteEffect", "MeteorTrail",
    "SpriteCutoffEffect", "Dissonance", "ItemPlaceSwirl", "BasicTrail", "TrailBoom",
    "SoftCollision", "PostCollision", "ItemHitGround", "GroundShockwave", "SoundWaveExplosion",
    "SpeedUp", "OspoBoostEffect", "OspoSlowEffect", "NexusGameStart", "SpineEffect",
    "StatusGauge", "TextEffect", "BeamSource", "BeamTextureScroll", "ArosWindTextureScroll",
    "ArosLandWindBurst", "GenericDamage",
};
// clang-format on

} // namespace

// A negative value becomes a huge index in the cast, so the one comparison covers both ends of the
// table.
std::string_view NameOf(VisualItemType type) {
    const auto index = static_cast<size_t>(type);
    return index < Names.size() ? Names[index] : "";
}

// Lists just the types whose file is not called by their own name. `PowerUp` gives "DamageUp",
// while `JumpTrail` falls through to its name, so renaming an entry in the table also changes
// which file is read.
std::string_view VisualItemTypeToPath(VisualItemType type) {
    switch (type) {
    case VisualItemType::Landing: return "LandingEffect";
    case VisualItemType::HitEffect: return "";
    case VisualItemType::DefaultHeal: return "HealEffect";
    case VisualItemType::PowerUp: return "DamageUp";
    case VisualItemType::Explosion: return "ExplosionNew";
    case VisualItemType::SoftCollision: return "SoftCollisionEffect";
    case VisualItemType::PostCollision: return "PostCollisionEffect";
    case VisualItemType::ItemHitGround: return "ItemLand";
    default: return NameOf(type);
    }
}

} // namespace vexa
