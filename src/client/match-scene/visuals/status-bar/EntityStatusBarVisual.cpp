/*
 * Runs an entity's status bar from the entity's own events. Activation places the bar, then spawns
 * the health gauge, the icons and the counter rows; deactivation takes them all down. In between,
 * lasting effects add or remove icons, while the other effects refresh the health gauge. Status
 * events that come while the bar is hidden are ignored, because the next activation reads the
 * effects afresh.
 */
#include "client/match-scene/visuals/status-bar/EntityStatusBarVisual.h"

#include "client/match-scene/ICurrentMatch.h"
#include "client/toolkit/Toolkit.h"
#include "platform/engine/tween/Tweens.h"
#include "simulation/entities/GameEntity.h"

namespace vexa {
namespace {

constexpr float DistanceFromEntity = 1.125f;

constexpr float FillUpDuration = 0.5f;
constexpr float NexusFillUpDuration = 1;
constexpr float LagDuration = 0.25f;

// The width also sets how the icons and counter gauges are spread. Kinds without a case get a
// width of 0.
float EntityTypeToWidth(EntityTypeUnion kind) {
    switch (kind.Type) {
    case EntityType::Traveler:
    case EntityType::Building: return 1.8f;
    case EntityType::Crystal: return 1;
    case EntityType::Minion: return 0.7f;
    case EntityType::Nexus: return kind == NE::Charge ? 2.75f : 1.5f;
    default: return 0;
    }
}

} // namespace

EntityStatusBarVisual::EntityStatusBarVisual(VisualContext& context, const GameEntity& entity, Node& parent,
                                             bool healthOn)
    : _match(context.Match),
      _entity(entity),
      _isHealthGaugeOn(healthOn),
      _layout{context.Kit.VisualItemSpawner, parent, EntityTypeToWidth(entity.EntityTypeUnion)} {
    const StatusManager& status = entity.Status;
    // The handlers hold `this`. As the last member, _subscriptions is destroyed before the parts
    // that they use.
    _subscriptions += entity.Activated.Subscribe([this] { OnActivated(); });
    _subscriptions += entity.Deactivated.Subscribe([this] { CleanUp(); });
    _subscriptions += status.StatusAdded.Subscribe([this](const StatusEffect& effect) { OnStatusAdded(effect); });
    _subscriptions += status.StatusRemoved.Subscribe([this](const StatusEffect& effect) { OnStatusRemoved(effect); });
}

void EntityStatusBarVisual::AddCounterListener(const Counter& counter, bool discrete) {
    // A deque leaves its elements where they are when it grows at the end. The rows need that,
    // since their subscriptions hold their address. The counter is kept by reference and must
    // outlive the row.
    _countGaugeManagers.emplace_back(counter, discrete);
}

void EntityStatusBarVisual::AddCounterListener(const ChargeCounter& counter) {
    _countGaugeManagers.emplace_back(counter);
}

void EntityStatusBarVisual::CleanUp() {
    _isShown = false;
    _healthGauge.ForceStop();
    _icons.Clear();
    for (CounterGaugeManager& row : _countGaugeManagers) row.TurnOff();
}

void EntityStatusBarVisual::OnActivated() {
    _isShown = true;
    // This goes first: the gauges and icons spawned below read IsOwnSide for their colour and
    // position.
    Place();
    if (_isHealthGaugeOn) ShowHealthGauge();

    // What an entity inherits from its creator is never announced.
    for (const ContinuousEffect& effect : _entity.Status.StatusEffects()) _icons.Add(effect.Id);

    // Rows stack in the order in which their listeners were added.
    for (int index = 0; CounterGaugeManager & row : _countGaugeManagers) row.TurnOn(_layout, index++);
}

void EntityStatusBarVisual::OnStatusAdded(const StatusEffect& effect) {
    if (!_isShown) return;

    if (const auto* lasting = std::get_if<ContinuousEffect>(&effect)) {
        _icons.Add(lasting->Id);
    } else if (_healthGauge) {
        UpdateHealth();
    }
}

void EntityStatusBarVisual::OnStatusRemoved(const StatusEffect& effect) {
    const auto* lasting = std::get_if<ContinuousEffect>(&effect);
    // CleanUp has emptied the row of icons, so a removal passed on while hidden would only log a
    // warning.
    if (_isShown && lasting) _icons.Remove(lasting->Id);
}

void EntityStatusBarVisual::Place() {
    const GameSide viewer = _match.GetPlayerSideUnreliable();
    _layout.IsOwnSide = _entity.Side() == viewer;

    // Above the opponent's main nexus there would be no room on the screen.
    const GameSide toward = _entity.EntityTypeUnion.IsNexus() ? viewer : _entity.Side();
    // The half turn for a viewer at the top keeps the bar's y axis pointing up that viewer's
    // screen, which the layout relies on.
    _layout.ParentTransform.SetPosition({0, DistanceFromEntity * ToSign(toward)}).SetRotation(IsTop(viewer) ? 180 : 0);
}

void EntityStatusBarVisual::ShowHealthGauge() {
    const Vec2 size(_layout.Width, StatusBarLayout::HealthBarHeight);
    auto& gauge = _layout.SpawnGauge(Vec2(0), size, _entity.Status.BaseHealth());
    _healthGauge = gauge;
    // The secondary fill is full from the start, and the primary one grows over it from 0.
    gauge.SetSecondaryFill(gauge.CurrentMaxFill());

    const float duration = _entity.EntityTypeUnion.IsNexus() ? NexusFillUpDuration : FillUpDuration;
    _healthAnimation.Replace(gauge.Play(Animate(0, gauge.CurrentMaxFill(), duration, Ease::InCubic,
                                                [&gauge](float fill) { gauge.SetPrimaryFill(fill); })));
}

// Needs a live health gauge, which the caller checks. The primary fill jumps and the secondary one
// follows: on a drop from 10 to 7, the first shows 7 at once and the second slides from 10 to 7 in
// a quarter of a second.
void EntityStatusBarVisual::UpdateHealth() {
    StatusGaugeRenderer& gauge = *_healthGauge;
    const auto health = static_cast<float>(_entity.Status.CurrentHealthPoints());
    gauge.SetMaxFill(_entity.Status.BaseHealth());
    gauge.SetPrimaryFill(health);
    // This takes the place of the fill-up animation if that still runs, which would otherwise go
    // on writing the primary fill set above.
    _healthAnimation.Replace(gauge.Play(Animate(gauge.CurrentSecondaryFill(), health, LagDuration, Ease::InSine,
                                                [&gauge](float fill) { gauge.SetSecondaryFill(fill); })));
}

} // namespace vexa
