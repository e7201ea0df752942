/*
 * Lays a turned rectangle over the field and renews a speed effect on allies inside it until its
 * lifetime ends.
 */
#include "simulation/entities/forces/ArosWindForce.h"

namespace vexa {

void ArosWindForce::InitializeWindRect(F64Vec2 direction, F64Vec2 startingSize) {
    const F64 angle = F64::Atan2(direction.Y, direction.X);
    _windBody.OverrideShape(Shape::RotRect(startingSize.X, startingSize.Y, angle));
    RotationSet.Raise(angle);
    SizeSet.Raise(startingSize);
}

void ArosWindForce::SetWindSizeAndPosition(F64Vec2 position, F64Vec2 size) {
    Transform.ForcePosition(position);
    // Keeps the angle stored by InitializeWindRect, which must therefore run first.
    _windBody.OverrideShape(Shape::RotRect(size.X, size.Y, _windBody.Shape().Rotation));
    SizeSet.Raise(size);
}

void ArosWindForce::UpdateEntity() {
    for (GameEntity& ally : _windBody.CastAll()) ally.Status.ApplyEffect(WindEffect);
    // Comes after the effect, so the last update still hastens allies.
    if (_lifeCountDown.Advance()) Finish();
}

} // namespace vexa
