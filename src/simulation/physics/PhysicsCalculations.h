#pragma once

#include "simulation/physics/MovementInfo.h"
#include "simulation/physics/Shape.h"

#include <optional>

/// The geometry of the field, which is centred on the origin.
namespace vexa::PhysicsCalculations {

inline constexpr F64 FieldWidth = F64(10);
inline constexpr F64 FieldHeight = F64(20);
inline constexpr F64 FieldHalfWidth = FieldWidth / 2;
inline constexpr F64 FieldHalfHeight = FieldHeight / 2;

/// Circles that only touch do not intersect.
constexpr bool CircleIntersectsCircle(F64Vec2 aPosition, F64 aRadius, F64Vec2 bPosition, F64 bRadius) {
    return (aPosition - bPosition).SqrMagnitude() < F64::Pow2(aRadius + bRadius);
}

/// A circle that only touches a rectangle does intersect it. Any other pair of shapes is logged as an error.
bool CircleAndRectangleIntersect(F64Vec2 aPosition, const Shape& aShape, F64Vec2 bPosition, const Shape& bShape);

inline bool Intersects(F64Vec2 aPosition, const Shape& aShape, F64Vec2 bPosition, const Shape& bShape) {
    if (aShape.Type == ShapeType::Circle && bShape.Type == ShapeType::Circle) {
        return CircleIntersectsCircle(aPosition, aShape.A, bPosition, bShape.A);
    }
    return CircleAndRectangleIntersect(aPosition, aShape, bPosition, bShape);
}

/// The flight of a body of this radius to the first wall. A corner counts as an end of the field.
MovementInfo GroundIntersectionPrediction(F64Vec2 start, F64Vec2 velocity, F64 radius);

/// Where a ray leaves the field. A zero direction points along +x.
F64Vec2 CalculateGroundEndpoint(F64Vec2 start, F64Vec2 direction);

/// The seconds until two moving circles first touch; 0 when they overlap already.
std::optional<F64> CircleIntersectionPrediction(F64Vec2 pointA, F64Vec2 velocityA, F64 radiusA, F64Vec2 pointB,
                                                F64Vec2 velocityB, F64 radiusB);

/// The smallest root that is not negative.
std::optional<F64> QuadraticFormulaPositiveMinimum(F64 a, F64 b, F64 c);

} // namespace vexa::PhysicsCalculations
