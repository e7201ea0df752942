#pragma once

#include "simulation/GameSide.h"
#include "simulation/entities/EntityTypeUnion.h"
#include "simulation/fixed/F64Vec2.h"
#include "simulation/status/StatusEffect.h"

#include <array>
#include <span>

namespace vexa {

class ContactBody;
class GameEntity;

/// Stops whoever receives it for a while, and then knocks them back if it has a direction.
struct CollisionEffect {
    static constexpr F64 DefaultStunDuration = F64::Ratio(1, 5);
    static constexpr F64 KnockBackSpeed = F64(11);

    std::optional<F64Vec2> Direction{};
    /// The speed of the knock-back.
    F64 Magnitude = KnockBackSpeed;
    F64 StunDuration = DefaultStunDuration;
};

/// An entity as it was when an interaction began.
struct GameEntitySnapshot {
    vexa::EntityTypeUnion EntityTypeUnion;
    GameSide Side;
    F64Vec2 Position;
    /// Its velocity, if it was moving.
    std::optional<F64Vec2> PreviousMovingDirection;
};

/// What an interaction did to one party.
struct Impression {
    bool MarkedAsDeactivating = false;
    bool TookDamage = false;
};

/// What one party brings to an interaction, and what it takes away from it.
class InteractInfo {
public:
    /// An info that offers nothing.
    explicit InteractInfo(GameEntity& entity);

    /// An info that only stops the other party.
    static InteractInfo CollisionOnlyInfo(GameEntity& entity) { return InteractInfo(entity).AddCollisionEffect({}); }

    /// Once the interaction is over, this may be living another life: read the snapshot.
    GameEntity* Entity;
    GameEntitySnapshot Snapshot;
    bool WasOnGround;
    /// The body that the other party may strike back at, or null.
    const ContactBody* ReciprocationTarget = nullptr;
    std::optional<vexa::CollisionEffect> CollisionEffect;
    vexa::Impression Impression;

    std::span<StatusEffect> StatusEffects() { return std::span(_statusEffects).first(_statusEffectCount); }
    std::span<const StatusEffect> StatusEffects() const { return std::span(_statusEffects).first(_statusEffectCount); }

    bool IsDamaging() const;
    bool HasCollision() const { return CollisionEffect.has_value(); }
    std::optional<F64Vec2> PushDirection() const { return CollisionEffect ? CollisionEffect->Direction : std::nullopt; }
    /// This party killed the other without a scratch.
    bool IsOneSided(const InteractInfo& otherInfo) const;

    InteractInfo& AddStatusEffect(const StatusEffect& effect);
    InteractInfo& AddCollisionEffect(const vexa::CollisionEffect& effect);

private:
    static constexpr size_t MaxStatusEffects = 2;

    std::array<StatusEffect, MaxStatusEffects> _statusEffects{};
    size_t _statusEffectCount = 0;
};

} // namespace vexa
