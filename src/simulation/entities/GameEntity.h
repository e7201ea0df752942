#pragma once

#include "core/Event.h"
#include "simulation/entities/InteractInfo.h"
#include "simulation/physics/CollisionPrediction.h"
#include "simulation/physics/TransformBody.h"
#include "simulation/status/StatusManager.h"

#include <functional>

namespace vexa {

class CastHelperBody;
class IInternalSimulationPanel;

/// Tells which entities a search is looking for. It must have no side effects.
using EntityFilter = std::function<bool(const GameEntity&)>;

/// What every entity is built from: its place in the pool and the match that it belongs to.
struct EntitySeat {
    int EntityGId;
    IInternalSimulationPanel& Panel;
};

/// How one life of an entity begins.
struct Activation {
    int Level = 0;
    int Skin = 0;
    GameSide Side = GameSide::BOTTOM;
    F64Vec2 Position{};
    F64 Amplitude{};
    F64Vec2 Direction{};
    /// The entity that creates this one and hands its effects down, or null.
    const GameEntity* Source = nullptr;
};

/// Anything that takes part in a match.
///
/// An entity is built once and lives many lives. What a kind does not reset when it is activated carries over from
/// its last life, and that is part of how a match plays.
class GameEntity {
public:
    static constexpr F64 DefaultTravelerSize = F64::Ratio(3, 4);
    static constexpr F64 DefaultTravelerAttackSize = F64(1);
    static constexpr F64 DefaultMinionSize = F64::Ratio(1, 2);
    static constexpr F64 DefaultMinionAttackSize = F64::Ratio(3, 4);
    static constexpr F64 DefaultCrystalSize = F64::Ratio(1, 2);
    static constexpr F64 DefaultNexusSize = F64::Ratio(3, 4);
    static constexpr F64 DefaultMiniNexusSize = F64::Ratio(1, 2);
    static constexpr F64 MainNexusOffset = F64(8);
    static constexpr F64 MiniNexusXOffset = F64(3);
    static constexpr F64 MiniNexusYOffset = F64::Ratio(3, 2);

    static constexpr F64Vec2 MainNexusPosition(GameSide side) { return {0, MainNexusOffset * ToSign(side)}; }

    virtual ~GameEntity() = default;
    GameEntity(const GameEntity&) = delete;
    GameEntity& operator=(const GameEntity&) = delete;

    const vexa::EntityTypeUnion EntityTypeUnion;
    /// Its index in the pool.
    const int EntityGId;
    TransformBody Transform;
    StatusManager Status;

    Event<> Activated;
    Event<GameEntity&> Deactivated;

    bool IsActive() const { return _isActive; }
    GameSide Side() const { return _side; }
    int Level() const { return _level; }
    int Skin() const { return _skin; }
    /// The power of the launch, from 0 to 1.
    F64 Amplitude() const { return _amplitude; }
    F64Vec2 InitialDirectionSigned() const { return _initialDirection; }
    F64Vec2 Position() const { return Transform.Position(); }
    bool IsShielded() const { return Status.ShieldCount() > 0; }
    bool HitPointsIs0OrLess() const { return Status.CurrentHealthPoints() <= 0; }
    IInternalSimulationPanel& Panel() const { return _panel; }

    /// What an active entity that rams will meet next; nothing for any other.
    virtual std::optional<CollisionPrediction> TryPredict() const { return std::nullopt; }

    void Activate(const Activation& activation);

    void Update() {
        if (_isActive) UpdateLife();
    }

protected:
    GameEntity(EntitySeat seat, vexa::EntityTypeUnion kind);

    /// The target's answer to an initiator. It changes nothing.
    virtual InteractInfo GreetingResponse(const InteractInfo& otherInfo) = 0;
    /// Takes what the other party offers, and notes in `thisInfo` how that went.
    virtual void ProcessGreeting(InteractInfo& thisInfo, InteractInfo& otherInfo) = 0;
    /// Reacts, now that both impressions are final.
    virtual void CloseGreeting(const InteractInfo& thisInfo, const InteractInfo& otherInfo) = 0;
    virtual void ActivateEntity() = 0;
    virtual void UpdateEntity() = 0;
    virtual bool CanBeDeactivated() const = 0;
    virtual void DeactivateEntity() = 0;

    /// The handshake by which one entity does anything to another.
    static void FacilitateInteraction(GameEntity& target, InteractInfo initiatorInfo);

    /// Damage, and a knock-back in this direction.
    InteractInfo KnockBackInfo(F64Vec2 direction, F64 damage);
    /// Damages all that the area finds, with this entity's power, and knocks them away from its centre.
    void Blast(const CastHelperBody& area, F64 baseDamage);

    bool IsEnemy(const GameEntity& other) const { return other._side != _side; }
    /// Anyone may run into a crystal, whoever launched it.
    bool IsEnemyOrCrystal(const GameEntity& other) const { return other.EntityTypeUnion.IsCrystal() || IsEnemy(other); }
    EntityFilter Enemies() const;
    EntityFilter Allies() const;
    EntityFilter Others() const;

    template <class Number>
    Number AtLevel(Number base, Number perLevel) const {
        return base + perLevel * _level;
    }
    F64 CalculatePower(F64 basePower) const { return Status.CalculateModifiedStat(ModifierType::Power, basePower); }
    F64 CalculateSpeed(F64 baseSpeed) const { return Status.CalculateModifiedStat(ModifierType::Speed, baseSpeed); }
    void SetTrajectory(F64Vec2 direction, F64 baseSpeed) {
        Transform.SetTrajectory(direction, CalculateSpeed(baseSpeed));
    }

    F64Vec2 VectorTo(const GameEntity& other) const { return other.Position() - Position(); }
    F64 AngleTo(const GameEntity& other) const { return F64Vec2::SignedAngleFromRight(VectorTo(other)); }
    /// The launch direction, mirrored to lead away from the nearer side wall and toward the opponent.
    F64Vec2 ForwardDirection() const;

    /// Activates an entity with this one's level, side, amplitude and effects.
    GameEntity& Create(vexa::EntityTypeUnion kind, F64Vec2 position, F64Vec2 direction = {}) const;

private:
    void UpdateLife();
    void Deactivate();
    void LeaveCakes() const;

    IInternalSimulationPanel& _panel;
    bool _isActive = false;
    GameSide _side = GameSide::BOTTOM;
    int _level = 0;
    int _skin = 0;
    F64 _amplitude{};
    F64Vec2 _initialDirection{};
};

} // namespace vexa
