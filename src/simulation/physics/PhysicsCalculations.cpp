/*
 * Answers two kinds of question: whether two shapes overlap now, and when or where a straight
 * movement will meet a wall or another circle. The wall functions reduce each axis to a time and
 * take the nearer one, and the circle prediction reduces to a quadratic solved by the last
 * function.
 */
#include "simulation/physics/PhysicsCalculations.h"

#include "core/GameLog.h"

namespace vexa::PhysicsCalculations {
namespace {

constexpr F64 ShortestFlight = F64::_1Over1000;

bool CircleIntersectsRectangle(F64Vec2 circle, F64 radius, F64Vec2 centre, const Shape& rect) {
    // Turning the circle's centre back into the rectangle's own frame lets the rest treat the
    // rectangle as upright.
    if (rect.Type == ShapeType::RotatedRect) circle = centre + rect.Rotation.ReverseRotatePoint(circle - centre);

    const F64Vec2 half = F64Vec2(rect.A, rect.B) * F64::Ratio(1, 2);
    const F64Vec2 low = centre - half;
    const F64Vec2 high = centre + half;
    // The centre clamped to the rectangle is the nearest point; a centre inside is its own nearest
    // point, at distance zero.
    const F64Vec2 nearest(F64::Max(low.X, F64::Min(circle.X, high.X)), F64::Max(low.Y, F64::Min(circle.Y, high.Y)));
    return radius * radius >= (nearest - circle).SqrMagnitude();
}

std::string_view RectangleName(const Shape& shape) {
    return shape.Type == ShapeType::Rect ? "Rect" : "RotRect";
}

} // namespace

bool CircleAndRectangleIntersect(F64Vec2 aPosition, const Shape& aShape, F64Vec2 bPosition, const Shape& bShape) {
    if (aShape.Type == ShapeType::None || bShape.Type == ShapeType::None) {
        GameLog::Error("Shape is set to none");
        return false;
    }
    if (aShape.Type == ShapeType::Circle) return CircleIntersectsRectangle(aPosition, aShape.A, bPosition, bShape);
    if (bShape.Type == ShapeType::Circle) return CircleIntersectsRectangle(bPosition, bShape.A, aPosition, aShape);

    GameLog::Error("A {0}-{1} intersection calculation was requested. This should not happen.", RectangleName(aShape),
                   RectangleName(bShape));
    return false;
}

MovementInfo GroundIntersectionPrediction(F64Vec2 start, F64Vec2 velocity, F64 radius) {
    const F64 wallX = (FieldHalfWidth - radius) * F64::Sign(velocity.X);
    const F64 wallY = (FieldHalfHeight - radius) * F64::Sign(velocity.Y);
    // Dividing by zero gives the largest value, so an axis without motion never wins.
    const F64 timeX = (wallX - start.X) / velocity.X;
    const F64 timeY = (wallY - start.Y) / velocity.Y;

    // A start already past the wall gives a negative time, so sizes are compared.
    if (F64::Abs(timeX) < F64::Abs(timeY)) {
        const F64Vec2 end(wallX, timeX * velocity.Y + start.Y);
        // The minimum of a thousandth of a second keeps a start on the wall from giving a flight
        // of no duration.
        return {start, end, velocity, F64::Max(F64::Abs(timeX), ShortestFlight), PredictionTarget::Ground};
    }
    // A tie, as in a corner, counts as the end of the field.
    const F64Vec2 end(timeY * velocity.X + start.X, wallY);
    return {start, end, velocity, F64::Max(F64::Abs(timeY), ShortestFlight), PredictionTarget::Top};
}

F64Vec2 CalculateGroundEndpoint(F64Vec2 start, F64Vec2 direction) {
    if (direction == F64Vec2()) direction = {1, 0};

    const F64 wallX = FieldHalfWidth * F64::Sign(direction.X);
    const F64 wallY = FieldHalfHeight * F64::Sign(direction.Y);
    const F64 timeX = F64::Abs((wallX - start.X) / direction.X);
    const F64 timeY = F64::Abs((wallY - start.Y) / direction.Y);
    if (timeX < timeY) return {wallX, timeX * direction.Y + start.Y};
    return {timeY * direction.X + start.X, wallY};
}

std::optional<F64> CircleIntersectionPrediction(F64Vec2 pointA, F64Vec2 velocityA, F64 radiusA, F64Vec2 pointB,
                                                F64Vec2 velocityB, F64 radiusB) {
    const F64Vec2 offset = pointA - pointB;
    const F64Vec2 approach = velocityA - velocityB;
    const F64 reachSquared = F64::Pow2(radiusA + radiusB);
    if (offset.SqrMagnitude() < reachSquared) return F64(0);

    // The circles touch when |offset + approach * t| equals the summed radii; squaring both sides
    // gives these three coefficients.
    return QuadraticFormulaPositiveMinimum(approach.SqrMagnitude(), F64Vec2::Dot(offset, approach) * 2,
                                           offset.SqrMagnitude() - reachSquared);
}

std::optional<F64> QuadraticFormulaPositiveMinimum(F64 a, F64 b, F64 c) {
    const F64 discriminant = b * b - a * 4 * c;
    if (discriminant < F64(0)) return std::nullopt;

    const F64 denominator = a * 2;
    // Equal velocities make a zero, and dividing by that would give `MaxValue` instead of no
    // meeting.
    if (F64::Abs(denominator) <= F64::_1OverInfinity) {
        GameLog::Error("Denominator is too close to 0: {0}", denominator.Raw);
        return std::nullopt;
    }

    const F64 root = F64::Sqrt(discriminant);
    const F64 first = (-b + root) / denominator;
    const F64 second = (-b - root) / denominator;
    const F64 earlier = F64::Min(first, second);
    const F64 later = F64::Max(first, second);
    if (later < F64(0)) return std::nullopt;
    // Offset (-10, 0), approach (2, 0) and radii summing to 2 give a = 4, b = -40, c = 96 and a
    // root of 8, so the times are 6 and 4, and 4 is returned.
    return earlier < F64(0) ? later : earlier;
}

} // namespace vexa::PhysicsCalculations
