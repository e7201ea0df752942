/*
 * Steps through the target lists one body at a time, with `_type` and `_index` keeping the place
 * between calls to `Next`. Once the last type is used up, further calls keep returning null.
 */
#include "simulation/physics/BodyCast.h"

namespace vexa {

BodyCast::BodyCast(const TargetBodyLists& lists, F64Vec2 position, const Shape& shape, EntityFilter canHitEntity,
                   EntityLayer targetLayers)
    : _lists(lists),
      _position(position),
      _shape(shape),
      _canHitEntity(std::move(canHitEntity)),
      _targetLayers(targetLayers) {}

ContactBody* BodyCast::Next() {
    while (true) {
        while (_index == 0) {
            if (_type + 1 == EntityTypeCount) return nullptr;
            ++_type;
            if (HasEntityType(_targetLayers, static_cast<EntityType>(_type))) _index = _lists[_type].size();
        }

        // Since `_index` counts what is left, it is lowered first and then names the body to test.
        --_index;
        // One hit can take two bodies out of the list: the victim's and the attacker's.
        if (_index >= _lists[_type].size()) continue;

        ContactBody* body = _lists[_type][_index];
        if (PhysicsCalculations::Intersects(_position, _shape, body->Position(), body->Shape()) &&
            _canHitEntity(body->Entity())) {
            return body;
        }
    }
}

} // namespace vexa
