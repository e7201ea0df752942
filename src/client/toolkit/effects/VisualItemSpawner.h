#pragma once

#include "client/toolkit/effects/EffectRef.h"
#include "client/toolkit/effects/VisualItemLoader.h"
#include "client/toolkit/pooling/PoolManager.h"

#include <typeinfo>

namespace vexa {

/// Where every effect of the world comes from. Positions are within `parent`, or in the world if there is none.
class VisualItemSpawner {
public:
    VisualItemSpawner(PoolManager& pools, AssetLoader& assets, const InGameSprites& sprites, SkeletonLoader& skeletons)
        : _pools(pools), _loader(assets, sprites, skeletons) {}

    /// For effects that need no setting up. A type without a template is logged, and gives none.
    VisualItem* SpawnItem(VisualItemType type, Vec2 position = {}, float rotation = 0, Node* parent = nullptr);

    /// The same, with its x axis turned onto `direction`.
    VisualItem* SpawnItem(VisualItemType type, Vec2 position, Vec2 direction, Node* parent = nullptr) {
        return SpawnItem(type, position, AngleOf(direction), parent);
    }

    /// For effects that the caller sets up: `Spawn<SpriteEffect>(VisualItemType::SpriteEffect, {}, 0, &node)`.
    /// If the template is missing, an unseen stand-in takes its place.
    template <class Effect>
    Effect& Spawn(VisualItemType type, Vec2 position = {}, float rotation = 0, Node* parent = nullptr) {
        if (VisualItem* item = SpawnItem(type, position, rotation, parent)) return dynamic_cast<Effect&>(*item);

        const PoolTemplate standIn{typeid(Effect).name(), [this](Node& node) { node.Add<Effect>(_loader.Blank()); }};
        return static_cast<Effect&>(Start(standIn, position, rotation, parent));
    }

private:
    VisualItem& Start(const PoolTemplate& source, Vec2 position, float rotation, Node* parent);

    PoolManager& _pools;
    VisualItemLoader _loader;
};

} // namespace vexa
