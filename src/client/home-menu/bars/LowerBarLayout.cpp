/*
 * Builds the strip of page tabs along the bottom of the screen. The backing pieces are added
 * first, then the highlight and caption, then a touch area with an icon for each entry of the
 * table. The result holds references into the node tree, so it must not outlive those nodes.
 */
#include "client/home-menu/bars/LowerBarLayout.h"

namespace vexa {
namespace {

constexpr float BarHeight = 126;
constexpr float EdgeThickness = 5;
/// How far the bar reaches below the screen, so that no gap opens when it springs past its place.
constexpr float Skirt = 80;
constexpr Color BarColor = Color::Hex(0x2e2866);

constexpr std::pair<const char*, const char*> TabNamesAndIcons[] = {
    {"ShopTab", "tab_shop"}, {"MarbleTab", "tab_marbles"}, {"HomeTab", "tab_play"},
    {"TeamTab", "tab_team"}, {"ClubTab", "tab_club"},
};

} // namespace

LowerBarLayout BuildLowerBarLayout(Node& screen, const Toolkit& kit) {
    const UiKit ui(kit);
    Node& bar = AddRect(screen, "Bar", Place::Strip(StretchAnchor::BottomStretch, 0, BarHeight));
    Put<RawImage>(bar, "Body", Place::Fill(0, -Skirt, 0, 0), BarColor);
    Put<RawImage>(bar, "Edge", Place::Strip(StretchAnchor::TopStretch, 0, EdgeThickness), Colors::Ink);
    Put<RawImage>(bar, "Glare", Place::Strip(StretchAnchor::TopStretch, -EdgeThickness, EdgeThickness), Colors::Slate);

    // The skirt lowers the panel and lengthens it by the same 80: it is 226 tall but starts 80
    // under the bar, so 146 still shows, 20 more than the bar's own height.
    const Place highlight = Place::Inside(Anchor::CenterBottom, {0, -Skirt}, {152, 146 + Skirt});
    LowerBarLayout layout{
        .Bar = bar,
        .Highlight = ui.Panel(bar, "Highlight", highlight, GlobalColorIndex::Blue1).GetNode(),
        .Caption = ui.Text(bar, "Caption", Place::Inside(Anchor::CenterBottom, {0, 10}, {132, 30}), "",
                           TextStyles::Normal.Sized(26)),
    };

    // Table order becomes the order of Tabs, so moving a row moves a page's tab.
    for (const auto& [name, icon] : TabNamesAndIcons) {
        ButtonBase& button = ui.TouchArea(bar, name, Place::Around(Anchor::CenterBottom, {0, 70}, {110, 112}));
        Node& root = button.GetNode();
        layout.Tabs.push_back({root, button, ui.Icon(root, "Icon", Place::Center({}, {86, 86}), icon).GetNode()});
    }
    return layout;
}

} // namespace vexa
