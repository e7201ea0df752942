/*
 * Keeps the picture and sound of one entity in step with the simulation. The constructor
 * subscribes to the entity's events: moves feed a path, activation and deactivation begin and end
 * a life, and added statuses become numbers, particles and sounds. Update then advances the path,
 * moves the node and, while the entity is active, lets the subclass draw. Ring, looping sound and
 * status bar are held here so that CleanUpVisuals can end them together.
 */
#include "client/match-scene/visuals/EntityVisual.h"

#include "client/match-scene/ICurrentMatch.h"
#include "client/toolkit/effects/SortingLayerIds.h"
#include "client/toolkit/effects/TextEffect.h"
#include "client/toolkit/layout/Styles.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {
namespace {

constexpr float WallX = 5;
constexpr float StatusVolume = 0.1f;

/// Of the ring in its drawing, which leaves room for a halo.
constexpr float DrawnRingRadius = 0.72f;

constexpr Color OwnColor = Colors::Blue;
constexpr Color OpposingColor = Colors::Red;

constexpr Color OwnDamageColor{1, 0, 0, 1};
constexpr Color OpposingDamageColor = Color::White();
constexpr Color HealColor{0, 1, 0, 1};

} // namespace

EntityVisual::EntityVisual(const GameEntity& entity, VisualSeat seat)
    : Entity(entity), Transform(seat.Transform), _context(seat.Context), _statusBarParent(seat.StatusBarParent) {
    Listen(entity.Status.StatusAdded, [this](const StatusEffect& added) {
        // The type held by the variant picks the OnStatusAdded overload, immediate or continuous.
        std::visit([this](const auto& effect) { OnStatusAdded(effect); }, added);
    });
    // This only sets a target. The node itself moves in Update, so what is drawn may trail the
    // simulation.
    Listen(entity.Transform.PositionChanged, [this](F64Vec2 to) { _path.SetTargetPosition(ToVector2(to)); });
    Listen(entity.Activated, [this] { OnActivated(); });
    Listen(entity.Deactivated, [this] { OnDeactivated(); });
    _context.AddToVisualList(*this);
}

void EntityVisual::Update(float seconds) {
    _path.Advance(seconds);
    if (Transform.Position() != _path.Position()) Transform.SetPosition(_path.Position());
    // The path moves on even for an inactive entity; only the subclass's own drawing waits for a
    // life.
    if (Entity.IsActive()) VisualUpdate(seconds);
}

void EntityVisual::Detach() {
    CleanUpVisuals();
    ForcePosition(Vec2(0));
}

void EntityVisual::OnActivated() {
    // Jumping there first keeps the visual from gliding in from where its last life ended, and
    // lets the subclass build its effects at the right place.
    ForcePosition(SimulationPosition());
    ActivateEntityVisual();
}

void EntityVisual::CleanUpVisuals() {
    // The bar exists only for subclasses that called AddStatusBar.
    if (_statusBar) _statusBar->CleanUp();
    _sideRing.ForceStop();
    _loopingSound.ForceStopSound();
}

void EntityVisual::ForcePosition(Vec2 position) {
    _path.ForcePosition(position);
    Transform.SetPosition(position);
}

bool EntityVisual::IsOwnSide() const {
    return Entity.Side() == _context.Match.GetPlayerSideUnreliable();
}

Color EntityVisual::SideColor() const {
    return IsOwnSide() ? OwnColor : OpposingColor;
}

float EntityVisual::SideRotation() const {
    // A viewer at the top needs a half turn for text to read upright.
    return IsTop(_context.Match.GetPlayerSideUnreliable()) ? 180 : 0;
}

void EntityVisual::LeaveBehind(VisualItem* effect, float seconds) const {
    if (!effect) return;
    effect->DelayStop(seconds);
    // Once its parent is the field, the effect no longer follows the entity or depends on its
    // node.
    effect->GetNode().SetParentInPlace(*_context.Field);
}

void EntityVisual::SpawnOnWall(VisualItemType type, Vec2 position) const {
    SpawnAt(type, {position.x >= 0 ? WallX : -WallX, position.y}, GroundRotationAt(position));
}

void EntityVisual::Explode(Vec2 position) const {
    SpawnAt(VisualItemType::Explosion, position);
    PlaySound(ClipType::Explosion);
}

void EntityVisual::ShowSideRing(float radius) {
    auto& ring = SpawnOnVisual<SpriteEffect>(VisualItemType::SpriteEffect);
    _sideRing = ring;
    ring.SetSprite(IsOwnSide() ? "side_ring_blue" : "side_ring_red");
    ring.SetSortingLayer(SortingLayerIds::BackVisuals);
    // At scale 1 the drawn ring has a radius of 0.72, so a radius of 1.44 needs a scale of 2.
    ring.SetScale(radius / DrawnRingRadius);
}

void EntityVisual::FadeSideRing(float alpha) {
    if (_sideRing) _sideRing->SetMixAlpha(alpha);
}

EntityStatusBarVisual& EntityVisual::AddStatusBar(bool healthOn) {
    // A second call would destroy the first bar and leave the reference returned for it dangling.
    return _statusBar.emplace(_context, Entity, _statusBarParent, healthOn);
}

void EntityVisual::PlaySound(ClipType clip, float volume) const {
    _context.PlaySound(clip, volume);
}

void EntityVisual::PlayLoopingSound(ClipType clip, float volume) {
    // There is one handle for the loop, so the old sound is stopped before its handle is
    // overwritten.
    _loopingSound.ForceStopSound();
    _loopingSound = _context.Kit.AudioPlayer.PlayLoopingSound(clip, volume);
}

void EntityVisual::OnStatusAdded(const ImmediateEffect& effect) {
    const int amount = F64::RoundToInt(effect.Magnitude);
    if (effect.IsHeal()) {
        ShowNumber(amount, HealColor);
        PlaySound(ClipType::Status_Heal, StatusVolume);
        SpawnOnVisual(VisualItemType::DefaultHeal);
        return;
    }

    ShowNumber(amount, IsOwnSide() ? OwnDamageColor : OpposingDamageColor);
    // Reached only by effects that do not heal; the wall gets the same rounded amount that the
    // number shows.
    _context.Match.BackgroundWallOutJumpProxy(amount);
    // Other harmful actions show their number but no damage particles.
    if (effect.Action == ImmediateAction::Damage) SpawnOnVisual(VisualItemType::GenericDamage);
}

void EntityVisual::OnStatusAdded(const ContinuousEffect& effect) {
    // Statuses fall into groups: some buffs have a sound and particles, others and the debuffs a
    // sound alone. An id that is not listed passes without any sign, so a new status must be added
    // here to be noticed.
    switch (effect.Id) {
        using enum StatusId;
    case YurraBoost:
    case OspoBoost:
    case MarsDamage:
    case PowerCrystal:
        PlaySound(ClipType::Status_Generic_Buff, StatusVolume);
        SpawnOnVisual(VisualItemType::PowerUp);
        break;
    case VisaRhythm:
    case MarsSpeed:
    case SpeedCrystal:
        PlaySound(ClipType::Status_Generic_Buff, StatusVolume);
        SpawnOnVisual(VisualItemType::SpeedUp);
        break;
    case ArosWind:
    case MarsShield:
    case ShieldCrystal:
    case GlobalSpeedup: PlaySound(ClipType::Status_Generic_Buff, StatusVolume); break;
    case OspoSlow:
    case ArkFear: PlaySound(ClipType::Status_Generic_Debuff, StatusVolume); break;
    default: break;
    }
}

void EntityVisual::ShowNumber(int amount, Color color) const {
    // Within a quarter turn, toward the entity's own end of the field.
    const int first = IsBottom(Entity.Side()) ? 225 : 45;
    // An entity of the bottom side rolls from 225 up to 314, around straight down, and one of the
    // top side from 45 up to 134. The engine's dice are used, so the roll takes nothing from the
    // simulation.
    const int angle = Transform.GetEngine().GetDice().Roll(first, first + 89);

    // Spawned on the field and not on the entity, so the number keeps its own course when the
    // entity moves on or its life ends.
    SpawnAt<TextEffect>(VisualItemType::TextEffect, DrawnPosition(), SideRotation())
        .PlayEffect(amount, color, DirectionOf(static_cast<float>(angle)));
}

} // namespace vexa
