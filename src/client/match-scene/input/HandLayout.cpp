/*
 * Builds the node tree of the hand under the given screen node and returns references to the parts
 * that other code drives. One CardSelectDimensions, computed from the screen's height, places the
 * gauge, sockets and cards, so they scale together. Sockets are added first and cards last, in
 * slot order.
 */
#include "client/match-scene/input/HandLayout.h"

#include "client/match-scene/input/CardSelectDimensions.h"
#include "client/match-scene/input/GameCardRenderer.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/helpers/SD.h"
#include "client/toolkit/layout/UiKit.h"
#include "client/toolkit/renderers/InGameGaugeRenderer.h"
#include "client/toolkit/renderers/InGamePanelRenderer.h"
#include "shared/records/C.h"

#include <fmt/format.h>

namespace vexa {
namespace {

constexpr Color PaleElixir = Color::Hex(0xffb3f7);

/// A drop of elixir with a number in its belly.
Label& AddDrop(const UiKit& ui, Node& parent, const Place& place) {
    const Vec2 size = place.SizeDelta;
    Node& drop = ui.Icon(parent, "Drop", place, "elixir_icon").GetNode();
    // The text is half as tall as the drop and sits a tenth of its height below the middle: a drop
    // of 60 gets size 30 and an offset of -6.
    return ui.Text(drop, "Amount", Place::Center({0, -0.1f * size.y}, size), "0", {.Size = 0.5f * size.y});
}

ElixirGaugeLayout AddGauge(const UiKit& ui, Node& panel, const CardSelectDimensions& sizes) {
    auto& bar = Put<InGameGaugeRenderer>(panel, "Elixir",
                                         Place::Inside(Anchor::CenterTop, sizes.GaugePosition, sizes.GaugeSize));

    const Vec2 dropPosition = Vec2(-5, 10) * sizes.Scale;
    // A node without size at the drop's place, so that the label inside it can rise from 0 to 60
    // starting at the drop.
    Node& spent = AddRect(bar.GetNode(), "Spent", Place::Around(Anchor::LeftMiddle, dropPosition, {}));
    return {
        .Bar = bar,
        .ElixirText =
            AddDrop(ui, bar.GetNode(), Place::Around(Anchor::LeftMiddle, dropPosition, sizes.GaugeElixirIconSize)),
        .ElixirUsedText =
            ui.Text(spent, "ElixirUsed", Place::Center({}, {120, 50}), "", TextStyles::Title.Colored(PaleElixir)),
    };
}

GameCardLayout AddCard(const Toolkit& kit, Node& panel, const CardSelectDimensions& sizes, int slot) {
    // On a screen 1300 high the scale is 1: slot 0 lies at (-165, 158) in the upper row and slot 5
    // at (-55, 54) in the lower.
    Node& card = AddRect(panel, fmt::format("Card{}", slot),
                         Place::Around(Anchor::CenterBottom, sizes.CardPosition(slot), sizes.CardSize));
    const Place corner = Place::Around(Anchor::LeftTop, Vec2(15, -20) * sizes.Scale, sizes.CardElixirIconSize);
    return {
        .Root = card,
        .Renderer = card.Add<GameCardRenderer>(),
        .Button = card.Add<ButtonBase>(kit.TouchInput),
        .ElixirCount = AddDrop(UiKit(kit), card, corner),
    };
}

/// Marks a card's place while the card is small or the slot is empty.
void AddSocket(const UiKit& ui, Node& panel, const CardSelectDimensions& sizes, int slot) {
    // At 0.88 of the card's size it is covered by a card at full scale and shows around one at
    // 0.7.
    ui.Well(panel, "Socket", Place::Around(Anchor::CenterBottom, sizes.CardPosition(slot), sizes.CardSize * 0.88f));
}

} // namespace

HandLayout BuildHandLayout(Node& screen, const Toolkit& kit) {
    const UiKit ui(kit);
    const CardSelectDimensions sizes(SD(screen.GetEngine()).ScreenUiHeight);

    Node& panel =
        Put<InGamePanelRenderer>(screen, "Panel", Place::Inside(Anchor::CenterBottom, {}, sizes.PanelSize)).GetNode();
    for (int slot = 0; slot < C::TeamMemberCount; ++slot) AddSocket(ui, panel, sizes, slot);

    HandLayout layout{.Panel = panel, .Gauge = AddGauge(ui, panel, sizes), .Cards = {}};
    // The order matters: SelectedCardManager numbers the cards by their place in this list.
    for (int slot = 0; slot < C::TeamMemberCount; ++slot) layout.Cards.push_back(AddCard(kit, panel, sizes, slot));
    return layout;
}

} // namespace vexa
