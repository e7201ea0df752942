#pragma once

#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/Vec.h"

#include <optional>

namespace vexa {

class GuideEffects;
class SpriteEffect;
class TextEffect;

/// The player's elixir and the card's cost, above the finger.
class ElixirCostHelperDisplay {
public:
    static constexpr Color Red{1, 0, 0, 1};
    static constexpr Color Blue = Color::Hex(0x192f6b);

    explicit ElixirCostHelperDisplay(GuideEffects& effects);

    void UpdateText(int current, int cost, Vec2 position);

private:
    TextEffect& _costText;
    SpriteEffect& _elixirSprite;

    /// -1 where the screen is upside down in the world.
    float _screenSign;
    std::optional<int> _previousElixirAmount;
};

} // namespace vexa
