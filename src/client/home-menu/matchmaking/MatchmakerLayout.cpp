/*
 * Builds the matchmaking screen around one stage node, so that moving the stage moves everything.
 * The ring and the emblem are siblings, which lets the ring turn without turning the emblem.
 */
#include "client/home-menu/matchmaking/MatchmakerLayout.h"

#include "client/home-menu/rewards/Sunburst.h"

namespace vexa {

MatchmakerLayout BuildMatchmakerLayout(Node& screen, const Toolkit& kit) {
    const UiKit ui(kit);
    Node& stage = AddRect(screen, "Stage", Place::Center({0, 210}, {}));
    Put<Sunburst>(stage, "Sunburst", Place::Center({}, {760, 760}), kit, Color::Hex(0xdcb8ff).WithAlpha(0.45f));

    const Sprite& ring = kit.InGameSprites.GetSprite("fx_ring_dashed");
    // Measured from the stage, which is 210 above the screen's middle, so the plate's centre lies
    // 90 below that middle.
    Node& plate = ui.PatternPanel(stage, "Plate", Place::Center({0, -300}, {560, 124})).GetNode();
    return {
        .Ring = Put<Image>(stage, "Ring", Place::Center({}, {440, 440}), &ring).GetNode(),
        .Emblem = ui.Icon(stage, "Emblem", Place::Center({}, {240, 240}), "icon_battle").GetNode(),
        .LoadingText = ui.Text(plate, "Status", Place::Fill(28, 24, 28, 12), "", TextStyles::Title),
    };
}

} // namespace vexa
