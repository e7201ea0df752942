#pragma once

#include "client/toolkit/layout/UiKit.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

struct EntityItemInstance;
struct EntityStat;

/// One of a card's numbers. It slides to its place among the others, and shrinks away when it is not needed.
class StatPanel final : public Component {
public:
    static constexpr Vec2 Size{184, 68};

    StatPanel(Node& node, const Toolkit& kit);

    /// Of one among `statCount`, from the middle of them all.
    static Vec2 GetPosition(int index, int statCount);

    void SetEntityStat(const EntityStat& stat, const EntityItemInstance& card, int index, int statCount);
    void SetState(bool isShown);

private:
    const Toolkit& _kit;
    Label& _statName;
    ImageRenderer& _icon;
    Label& _statValue;
    Tween _scaleTween;
    Tween _positionTween;
};

} // namespace vexa
