#include "simulation/entities/crystals/Crystal.h"

namespace vexa {
namespace {

constexpr int MaxBuffStacks = 5;

}

Crystal::Crystal(EntitySeat seat, CE kind, F64 effectRadius, Affects affects)
    : CollidableEntity(seat, kind, DefaultCrystalSize),
      _effectBody(*this, Shape::Circle(effectRadius), affects == Affects::Allies ? Allies() : Enemies(),
                  affects == Affects::Allies ? EntityLayer::Solids : EntityLayer::Units | EntityLayer::Crystals) {
    const auto reflectOffGround = [this](F64Vec2 velocity) { Bounce({-velocity.X, velocity.Y}, velocity); };
    const auto reflectOffTop = [this](F64Vec2 velocity) {
        Bounce({velocity.X, -velocity.Y}, velocity);
        if (Transform.PositionSide() != Side()) BoostedState.Boost();
    };
    Transform.TouchedGround.Subscribe(reflectOffGround).Detach();
    Transform.TouchedTop.Subscribe(reflectOffTop).Detach();
}

void Crystal::ActivateEntity() {
    BoostedState.Reset();
    EnterField(1);
    SetTrajectory(InitialDirectionSigned(),
                  MinimumCrystalSpeed * (1 - Amplitude()) + MaximumCrystalSpeed * Amplitude());
}

void Crystal::Bounce(F64Vec2 direction, F64Vec2 arrivalVelocity) {
    // The speed modifiers are in the arrival speed already and count again, so a hastened crystal gains at each wall.
    SetTrajectory(direction, F64::Max(arrivalVelocity.Magnitude() - BounceSpeedLoss, MinimumCrystalSpeed));
}

bool Crystal::TryTap() {
    if (CollisionManager.IsColliding()) return false;
    // It collides with itself, for no time at all.
    FacilitateInteraction(*this, InteractInfo(*this).AddCollisionEffect({.StunDuration = F64(0)}));
    return true;
}

void Crystal::OnCollisionFinished(const CollisionFinishedArgs& args) {
    // An explosion's victims collide with it in turn; that is not another crush.
    if (_crushed.IsRaised()) return;

    const bool byOwnSide = args.OtherInfo.Snapshot.Side == Side();
    Crushed.Raise(byOwnSide);
    if (byOwnSide) {
        for (GameEntity& target : _effectBody.CastAll()) FacilitateInteraction(target, EffectOn(target));
    }
    _crushed.RaiseFlag();
}

InteractInfo Crystal::BuffInfo(StatusId id, const ModifierEffect& modifier) {
    InteractInfo info(*this);
    for (int stack = 0; stack < BoostFactor(); ++stack)
        info.AddStatusEffect(ContinuousEffect(id, MaxBuffStacks, Permanent, modifier));
    return info;
}

} // namespace vexa
