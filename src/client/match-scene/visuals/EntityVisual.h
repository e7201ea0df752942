#pragma once

#include "client/match-scene/visuals/PositionQueue.h"
#include "client/match-scene/visuals/VisualContext.h"
#include "client/match-scene/visuals/status-bar/EntityStatusBarVisual.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/effects/EffectRef.h"
#include "client/toolkit/effects/ParticleEffectItem.h"
#include "client/toolkit/effects/SpriteEffect.h"
#include "client/toolkit/helpers/F64Extensions.h"
#include "client/toolkit/sounds/ClipPlayer.h"
#include "client/toolkit/sounds/ClipType.h"
#include "platform/engine/scene/Node.h"
#include "simulation/entities/GameEntity.h"

#include <optional>

namespace vexa {

/// What one entity of the simulation looks and sounds like, through all of its lives. It only ever reads the entity.
class EntityVisual {
public:
    virtual ~EntityVisual() = default;

    EntityVisual(const EntityVisual&) = delete;
    EntityVisual& operator=(const EntityVisual&) = delete;

    const GameEntity& Entity;
    Node& Transform;

    void Update(float seconds);

    /// Gives back all that it holds, silently. The entity may be gone by now.
    void Detach();

    /// The entity stands still from now on. It stays in the picture behind the result, but must not be heard there.
    virtual void OnMatchEnded() { _loopingSound.ForceStopSound(); }

protected:
    EntityVisual(const GameEntity& entity, VisualSeat seat);

    /// Builds what the entity shows as it enters play.
    virtual void ActivateEntityVisual() = 0;

    virtual void OnDeactivated() { CleanUpVisuals(); }

    /// In every frame of a life, after the move.
    virtual void VisualUpdate(float /*seconds*/) {}

    /// Ends what a life has begun. It may run twice, and must not read the entity.
    virtual void CleanUpVisuals();

    template <class Source, class Handler>
    void Listen(const Source& event, Handler handler) {
        _subscriptions += event.Subscribe(std::move(handler));
    }

    void PlayOn(const auto& event, ClipType clip, float volume = 1) {
        Listen(event, [this, clip, volume] { PlaySound(clip, volume); });
    }

    VisualContext& Context() const { return _context; }

    // Place and side.

    Vec2 SimulationPosition() const { return ToVector2(Entity.Position()); }
    Vec2 DrawnPosition() const { return _path.Position(); }
    void ForcePosition(Vec2 position);

    /// Of something that stands on the nearer side wall.
    float GroundRotation() const { return GroundRotationAt(SimulationPosition()); }
    static float GroundRotationAt(Vec2 position) { return position.x > 0 ? 90 : 270; }

    float LaunchAngle() const { return AngleOf(ToVector2(Entity.InitialDirectionSigned())); }

    /// Whether the entity is the viewer's.
    bool IsOwnSide() const;

    /// Blue for the viewer's entities, red for the opponent's.
    Color SideColor() const;

    /// What is turned by this is upright for the viewer.
    float SideRotation() const;

    // Effects.

    /// One that follows the entity.
    template <class Effect = ParticleEffectItem>
    Effect& SpawnOnVisual(VisualItemType type, Vec2 offset = Vec2(0), float rotation = 0) const {
        return Spawn<Effect>(type, offset, rotation, Transform);
    }

    /// One that stays at a place on the field.
    template <class Effect = ParticleEffectItem>
    Effect& SpawnAt(VisualItemType type, Vec2 position, float rotation = 0) const {
        return Spawn<Effect>(type, position, rotation, *_context.Field);
    }

    template <class Effect = ParticleEffectItem>
    Effect& Spawn(VisualItemType type, Vec2 position, float rotation, Node& parent) const {
        return _context.Kit.VisualItemSpawner.Spawn<Effect>(type, position, rotation, &parent);
    }

    /// The effect, if there is one, stays where it is for a few seconds more.
    void LeaveBehind(VisualItem* effect, float seconds) const;

    /// One that stands on the side wall next to `position`.
    void SpawnOnWall(VisualItemType type, Vec2 position) const;

    /// A fireball and its bang.
    void Explode(Vec2 position) const;

    /// Tells whose the entity is, until this life ends.
    void ShowSideRing(float radius);
    void FadeSideRing(float alpha);

    /// To be called once, by the constructor.
    EntityStatusBarVisual& AddStatusBar(bool healthOn);

    // Sounds.

    void PlaySound(ClipType clip, float volume = 1) const;

    /// Plays until this life ends.
    void PlayLoopingSound(ClipType clip, float volume);

private:
    void OnActivated();
    void OnStatusAdded(const ImmediateEffect& effect);
    void OnStatusAdded(const ContinuousEffect& effect);
    void ShowNumber(int amount, Color color) const;

    VisualContext& _context;
    Node& _statusBarParent;
    PositionQueue _path;
    std::optional<EntityStatusBarVisual> _statusBar;
    EffectRef<SpriteEffect> _sideRing;
    ClipPlayer _loopingSound;
    Subscriptions _subscriptions;
};

} // namespace vexa
