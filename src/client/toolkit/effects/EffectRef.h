#pragma once

#include "client/toolkit/effects/VisualItem.h"

#include <utility>

namespace vexa {

/// Refers to one use of a pooled effect, and turns null when that ends, however it ends. Stopping through it can
/// therefore never hit somebody else's effect. Dropping it stops nothing.
template <class T = VisualItem>
class EffectRef {
public:
    EffectRef() = default;
    EffectRef(T& effect) : EffectRef(&effect) {}
    EffectRef(T* effect) : _effect(effect), _use(effect ? effect->CurrentUse() : nullptr) {}

    T* Get() const { return _use ? _effect.Get() : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// Forgets the effect, and gives it if it was still there.
    T* Release() { return std::exchange(*this, {}).Get(); }

    // Both forget it, and do nothing more if it is gone.
    void ForceStop() {
        if (T* effect = Release()) effect->ForceStop();
    }
    void DelayStop(float delay) {
        if (T* effect = Release()) effect->DelayStop(delay);
    }

private:
    Ref<T> _effect;
    Ref<const SceneObject> _use;
};

} // namespace vexa
