#pragma once

#include "client/match-scene/visuals/VisualContext.h"
#include "client/match-scene/visuals/status-bar/CounterGaugeManager.h"
#include "client/match-scene/visuals/status-bar/StatusSpriteManager.h"
#include "client/toolkit/effects/EffectRef.h"
#include "simulation/status/StatusEffect.h"

#include <deque>

namespace vexa {

/// The bar that an entity carries: its health, an icon for each lasting effect, and a row for each counter.
/// It follows the entity by itself.
class EntityStatusBarVisual {
public:
    EntityStatusBarVisual(VisualContext& context, const GameEntity& entity, Node& parent, bool healthOn);

    EntityStatusBarVisual(const EntityStatusBarVisual&) = delete;
    EntityStatusBarVisual& operator=(const EntityStatusBarVisual&) = delete;

    // A row is shown from the next activation on.
    void AddCounterListener(const Counter& counter, bool discrete = false);
    void AddCounterListener(const ChargeCounter& counter);

    /// Hides it until the next activation. Harmless when it is hidden already.
    void CleanUp();

private:
    void OnActivated();
    void OnStatusAdded(const StatusEffect& effect);
    void OnStatusRemoved(const StatusEffect& effect);

    void Place();
    void ShowHealthGauge();
    void UpdateHealth();

    const ICurrentMatch& _match;
    const GameEntity& _entity;
    const bool _isHealthGaugeOn;
    bool _isShown = false;

    StatusBarLayout _layout;
    EffectRef<StatusGaugeRenderer> _healthGauge;
    Tween _healthAnimation;
    StatusSpriteManager _icons{_layout};
    std::deque<CounterGaugeManager> _countGaugeManagers;
    Subscriptions _subscriptions;
};

} // namespace vexa
