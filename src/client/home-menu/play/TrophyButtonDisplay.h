#pragma once

#include "client/home-menu/bars/CounterDisplay.h"
#include "client/home-menu/play/PlayMenuLayout.h"

namespace vexa {

class UiSprites;

/// The player's trophies, their rank, and the way to the next step of the trophy road.
class TrophyButtonDisplay final : public CounterDisplay {
public:
    TrophyButtonDisplay(Node& node, const RoadButtonLayout& layout, const UiSprites& sprites)
        : CounterDisplay(node), _layout(layout), _sprites(sprites) {}

    /// What trophies fly to.
    Node& TrophyRect() const { return _layout.Badge.GetNode(); }

private:
    void Show(int trophies) override;
    void SetRankSprite(const Sprite& sprite);

    RoadButtonLayout _layout;
    const UiSprites& _sprites;
    Tween _punch;
};

} // namespace vexa
