/*
 * Builds the tab bar and ties it to the menu transition in both directions. A click on a tab asks
 * the transition for that page, and the transition's events move the tabs, the highlight and the
 * caption, so the bar keeps no page of its own. The caption fades as the pages move, is hidden
 * when a page is chosen, and comes back in its new place when the page is reached.
 */
#include "client/home-menu/bars/LowerBarDisplay.h"

#include "client/home-menu/navigation/MenuTransition.h"

namespace vexa {
namespace {

constexpr std::string_view IconStrings[MainCanvasCount] = {"SHOP", "MARBLE", "HOME", "TEAM", "CLUB"};

/// Where each tab stands, as a share of the bar's width; a row for each selected page.
constexpr float IconLocations[MainCanvasCount][MainCanvasCount] = {
    {0.15f, 0.36f, 0.535f, 0.71f, 0.885f},   //
    {0.115f, 0.325f, 0.535f, 0.71f, 0.885f}, //
    {0.115f, 0.29f, 0.5f, 0.71f, 0.885f},    //
    {0.115f, 0.29f, 0.465f, 0.675f, 0.885f}, //
    {0.115f, 0.29f, 0.465f, 0.64f, 0.85f},
};

constexpr float HiddenBelow = -200;
constexpr float SelectedScale = 1.15f;
// The selected icon rises to make room for its caption.
constexpr float IconY = -10;
constexpr float SelectedIconY = 15;

// The row is the selected page and the column the tab, so the tables must follow the order of
// MainCanvas.
float LocationOf(MainCanvas tab, MainCanvas selected) {
    return IconLocations[static_cast<size_t>(selected)][static_cast<size_t>(tab)];
}

} // namespace

LowerBarDisplay::LowerBarDisplay(Node& node, const Toolkit& kit, MenuTransition& transition)
    : Component(node), _canvas(node.Add<Canvas>(CanvasOrder::Bars)), _layout(BuildLowerBarLayout(node, kit)) {
    _canvas.SetEnabled(false);
    for (int i = 0; i < MainCanvasCount; ++i) {
        Listen(_layout.Tabs[i].Button.Clicked, [&transition, i] { transition.CanvasTransition(MainCanvas{i}); });
    }

    Listen(transition.MenuSwitched, [this](bool isOn) { _canvas.SetEnabled(isOn); });
    Listen(transition.BarsMoved, [this](float offset) { SetYOffset(offset); });
    Listen(transition.PagesMoved, std::bind_front(&LowerBarDisplay::SetButtonDisplay, this));
    Listen(transition.PageChosen, [this](MainCanvas page) { ForceSetCurrentCanvas(page); });
    Listen(transition.PageReached, [this](MainCanvas page) { SetIconText(page); });
}

void LowerBarDisplay::SetYOffset(float offset) {
    // The bar reaches beyond its rectangle, so it would peep in from where it is parked.
    Node& bar = _layout.Bar.SetY(offset);
    bar.SetActive(offset > HiddenBelow && offset + bar.Size().y < GetNode().Size().y);
}

void LowerBarDisplay::SetButtonDisplay(MainCanvas main, MainCanvas next, float time) {
    const float share = std::clamp(time, 0.0f, 1.0f);
    for (int i = 0; i < MainCanvasCount; ++i) {
        const MainCanvas page{i};
        // At a share of 0.25 the page being left has 0.75, the next one 0.25 and the others 0.
        const float selection = page == main ? 1 - share : page == next ? share : 0;

        const LowerBarLayout::Tab& tab = _layout.Tabs[i];
        tab.Root.SetAnchor({std::lerp(LocationOf(page, main), LocationOf(page, next), share), 0});
        tab.Root.SetScale(std::lerp(1.0f, SelectedScale, selection));
        tab.Icon.SetY(std::lerp(IconY, SelectedIconY, selection));
    }

    // From page 2 to page 3 the highlight runs from 0.5 to 0.675, and stands at 0.5875 halfway.
    const Vec2 selected(std::lerp(LocationOf(main, main), LocationOf(next, next), share), 0);
    _layout.Highlight.SetAnchor(selected);
    // The caption is gone after a quarter of the way.
    _layout.Caption.SetAlpha(std::max(0.0f, 1 - 4 * share));
}

void LowerBarDisplay::ForceSetCurrentCanvas(MainCanvas page) {
    _layout.Caption.GetNode().SetActive(false);
    // The tab of the chosen page is disabled, so it cannot be asked for again.
    for (int i = 0; i < MainCanvasCount; ++i) _layout.Tabs[i].Button.SetEnabled(MainCanvas{i} != page);
}

void LowerBarDisplay::SetIconText(MainCanvas page) {
    _layout.Caption.SetText(IconStrings[static_cast<size_t>(page)]);
    _layout.Caption.GetNode().SetAnchor({LocationOf(page, page), 0}).SetActive(true);
}

} // namespace vexa
