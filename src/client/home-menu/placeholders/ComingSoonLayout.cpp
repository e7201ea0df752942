/*
 * Builds a signboard on two posts: shadows and posts first, then the board, then what is fixed to
 * it. The posts stand at a constant height, while the board follows the height of the screen, so
 * the posts stretch to bridge the difference.
 */
#include "client/home-menu/placeholders/ComingSoonLayout.h"

#include "client/home-menu/rewards/Sunburst.h"
#include "client/toolkit/helpers/SD.h"

namespace vexa {
namespace {

/// Where the posts meet the grass.
constexpr float Ground = 300;
constexpr Vec2 BoardSize(520, 520);

} // namespace

void BuildComingSoonLayout(Node& screen, const Toolkit& kit, std::string_view title, std::string_view icon,
                           std::string_view text) {
    const UiKit ui(kit);
    // The board's center lies 100 above the middle of the screen, measured from the bottom edge
    // like Ground.
    const float middle = SD(kit.Engine).ScreenUiHeight / 2 + 100;

    for (const float x : {-150.0f, 150.0f}) {
        const Place shadow = Place::Around(Anchor::CenterBottom, {x, Ground + 10}, {150, 75});
        Put<Image>(screen, "Shadow", shadow, &kit.InGameSprites.GetSprite("fx_shadow"))
            .SetColor(Colors::Ink.WithAlpha(0.35f));
        // A post reaches from the ground to the center of the board. With a screen height of 1600
        // that is 300 to 900, of which the board covers the part above 640.
        ui.Panel(screen, "Post", Place::Inside(Anchor::CenterBottom, {x, Ground}, {48, middle - Ground}),
                 GlobalColorIndex::Orange);
    }

    Node& board =
        ui.PatternPanel(screen, "Board", Place::Around(Anchor::CenterBottom, {0, middle}, BoardSize)).GetNode();
    Put<Sunburst>(board, "Sunburst", Place::Center({0, 70}, {380, 380}), kit, Colors::Yellow.WithAlpha(0.5f));
    ui.Banner(board, "Banner", Place::Strip(StretchAnchor::TopStretch, 52, 124, -16), title);
    ui.Icon(board, "Emblem", Place::Center({0, 70}, {200, 200}), icon);
    ui.Text(board, "Headline", Place::Center({0, -86}, {460, 60}), "Coming soon!",
            TextStyles::Title.Sized(48).Colored(Colors::Yellow));
    ui.Text(board, "Text", Place::Center({0, -166}, {440, 80}), text, TextStyles::Body);
}

} // namespace vexa
