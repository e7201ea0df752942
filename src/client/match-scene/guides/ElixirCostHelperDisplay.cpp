/*
 * Shows the elixir at hand against a cost, as text and icon placed near a given position. Each
 * `UpdateText` sets the text before measuring it, because the placement depends on the new width.
 * Offsets are multiplied by `_screenSign`, so that they look the same on screen to a player whose
 * view is turned around.
 */
#include "client/match-scene/guides/ElixirCostHelperDisplay.h"

#include "client/match-scene/guides/GuideEffects.h"
#include "client/toolkit/effects/SortingLayerIds.h"
#include "client/toolkit/effects/SpriteEffect.h"
#include "client/toolkit/effects/TextEffect.h"
#include "client/toolkit/helpers/F64Extensions.h"
#include "simulation/physics/PhysicsCalculations.h"

#include <fmt/format.h>

namespace vexa {
namespace {

constexpr float FontSize = 6;
constexpr float AboveFinger = 1;

} // namespace

ElixirCostHelperDisplay::ElixirCostHelperDisplay(GuideEffects& effects)
    : _costText(effects.SpawnUpright<TextEffect>(VisualItemType::TextEffect)),
      _elixirSprite(effects.SpawnUpright<SpriteEffect>(VisualItemType::SpriteEffect)),
      _screenSign(static_cast<float>(ToOppositeSign(effects.Side))) {
    _costText.SetFontSize(FontSize);

    // Dark letters need a light stroke against the night.
    _costText.SetInk(Color::White());

    _elixirSprite.SetSprite(effects.Kit.UiSprites.GetSprite("elixir_icon"));
    _elixirSprite.SetSortingLayer(SortingLayerIds::UILayer);
}

void ElixirCostHelperDisplay::UpdateText(int current, int cost, Vec2 position) {
    // Stores the new amount and compares it with the old one in one step. Going from 4 to 5 jumps;
    // the first call has no old amount, falls back to `current` and stays still.
    if (std::exchange(_previousElixirAmount, current).value_or(current) != current) _costText.PlaySoftJump();
    _costText.SetText(fmt::format("{}/{}", current, cost));
    _costText.SetColor(current < cost ? Red : Blue);

    // It stays between the walls, where it can be read.
    const float width = _costText.Width();
    // Half of this margin covers the shift from the middle applied below, and the other half
    // leaves room for what reaches beyond it.
    const float limit = ToFloat(PhysicsCalculations::FieldHalfWidth) - width;
    const Vec2 middle(std::clamp(position.x, -limit, limit), position.y + AboveFinger * _screenSign);

    const Vec2 toText(width / 2 * _screenSign, 0);
    _costText.GetNode().SetPosition(middle + toText);
    _elixirSprite.GetNode().SetPosition(middle - toText);
}

} // namespace vexa
