#pragma once

#include "client/match-scene/visuals/EntityVisual.h"
#include "simulation/components/CollisionManager.h"

namespace vexa {

/// The visual of an entity that is drawn as one sprite.
class SpriteVisual : public EntityVisual {
protected:
    using EntityVisual::EntityVisual;

    /// Until this life ends.
    SpriteEffect& ShowSprite(std::string_view name) {
        _sprite = SpawnOnVisual<SpriteEffect>(VisualItemType::SpriteEffect);
        _sprite->SetSprite(name);
        return *_sprite;
    }

    /// Null between lives.
    SpriteEffect* ShownSprite() const { return _sprite.Get(); }

    /// Has the sprite, if it is shown, play one of its animations whenever the event is raised.
    void AnimateOn(const Event<>& event, void (SpriteEffect::*animation)()) {
        Listen(event, [this, animation] {
            if (_sprite) (_sprite.Get()->*animation)();
        });
    }

    /// The same for an event that tells how many seconds the animation has.
    template <class... Rest>
    void AnimateOn(const Event<F64, Rest...>& event, void (SpriteEffect::*animation)(float)) {
        Listen(event, [this, animation](F64 seconds, Rest...) {
            if (_sprite) (_sprite.Get()->*animation)(ToFloat(seconds));
        });
    }

    /// Flashes and rattles under a blow from this direction.
    void ShakeSprite(Vec2 direction) const {
        constexpr float Strength = 0.375f;
        constexpr float Duration = 0.2f;
        if (_sprite) _sprite->PlayWhiteShakeAnimation(direction, Strength, Duration, Vec2(0));
    }

    void CleanUpVisuals() override {
        EntityVisual::CleanUpVisuals();
        _sprite.ForceStop();
    }

private:
    EffectRef<SpriteEffect> _sprite;
};

} // namespace vexa
