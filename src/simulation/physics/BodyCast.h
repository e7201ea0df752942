#pragma once

#include "simulation/physics/ContactBody.h"

#include <array>
#include <iterator>
#include <vector>

namespace vexa {

/// The bodies that can be found, by entity type, each list in the order they were added.
using TargetBodyLists = std::array<std::vector<ContactBody*>, EntityTypeCount>;

/// Every entity whose body a shape overlaps, for one range-for: type by type, and within a type the newest first.
///
/// Each body is found only when the loop asks for it, so the loop may hit, add and remove bodies as it goes.
class BodyCast {
public:
    class Iterator {
    public:
        explicit Iterator(BodyCast& cast) : _cast(cast), _body(cast.Next()) {}

        GameEntity& operator*() const { return _body->Entity(); }
        void operator++() { _body = _cast.Next(); }
        bool operator==(std::default_sentinel_t) const { return _body == nullptr; }

    private:
        BodyCast& _cast;
        ContactBody* _body;
    };

    BodyCast(const TargetBodyLists& lists, F64Vec2 position, const Shape& shape, EntityFilter canHitEntity,
             EntityLayer targetLayers);

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    ContactBody* Next();

    const TargetBodyLists& _lists;
    F64Vec2 _position;
    Shape _shape;
    EntityFilter _canHitEntity;
    EntityLayer _targetLayers;

    int _type = -1;
    /// The indices below this one are still to be visited in the current type's list.
    size_t _index = 0;
};

} // namespace vexa
