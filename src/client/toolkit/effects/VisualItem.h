#pragma once

#include "client/toolkit/pooling/PoolItem.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/tween/Tween.h"

#include <functional>

namespace vexa {

struct EffectTemplate;

/// An effect that comes from a pool and goes back to it. `VisualItemSpawner` makes them; keep one in an `EffectRef`.
class VisualItem : public Component {
public:
    /// The spawner calls this.
    virtual void PlayEffect(std::function<void()> /*onComplete*/) {}

    /// Cleans the effect up and gives it back, along with every effect below it.
    void Completed() { _poolItem.Store(); }
    void ForceStop() { Completed(); }

    /// Leaves its parent, stays where it is in the world, and goes back after `delay` seconds.
    void DelayStop(float delay);

    /// The tween stops when the effect goes back, so it never touches the next use.
    Tween Play(Animation animation) const;

    const SceneObject* CurrentUse() const { return _poolItem.CurrentUse(); }

protected:
    explicit VisualItem(Node& node);

    /// Undoes whatever a use may have changed. The pool sees to the node's place and scale.
    virtual void CleanUp() {}

private:
    PoolItem& _poolItem;
};

} // namespace vexa
