/*
 * Runs the tabs and the back button around the panel. Clicks are wired once, by tab index, and
 * SetButtons only swaps the data that they look up. It then lays out the tabs, marks the first and
 * slides everything into place. A click marks its tab before running the action.
 */
#include "client/home-menu/panels/PanelButtonManager.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/toolkit/Toolkit.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

using Layout = PanelButtonLayout;

constexpr float ButtonAnimationDuration = 1.0f / 6;

// Spaces the tabs evenly around the middle. Three stand at -190, 0 and 190, and a single one at 0.
// Two are set a third wider apart, at about -127 and 127.
float TabX(size_t index, size_t count) {
    const float distance = count == 2 ? Layout::TopButtonWidth * 4 / 3 : Layout::TopButtonWidth;
    return distance * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

// Puts the node at `from` at once, when the animation is built, so it doesn't show at its old
// place first.
Animation Slide(Node& node, float from, float to) {
    return MoveYTo(node.SetY(from), to, ButtonAnimationDuration, Ease::OutBack);
}

} // namespace

PanelButtonManager::PanelButtonManager(Node& node, HomeMenuContext& menu, const PanelButtonLayout& layout)
    : Component(node), _menu(menu), _layout(layout) {
    for (size_t i = 0; i < _layout.Tabs.size(); ++i) {
        Listen(_layout.Tabs[i].Button.Clicked, [this, i] { ButtonClickAction(i); });
    }
    Listen(_layout.Back.Clicked, [this] { GoBack(); });
}

void PanelButtonManager::SetButtons(std::vector<PanelButtonData> buttonData, std::function<void()> backAction) {
    _panelButtonData = std::move(buttonData);
    _backButtonAction = std::move(backAction);

    for (const ButtonParts& tab : _layout.Tabs) tab.Root.SetActive(false);
    for (size_t i = 0; i < _panelButtonData.size(); ++i) {
        // `at` throws std::out_of_range for a fourth button, whereas Select indexes the tabs
        // unchecked and relies on this loop having run.
        const ButtonParts& tab = _layout.Tabs.at(i);
        tab.Root.SetActive(true).SetX(TabX(i, _panelButtonData.size()));
        tab.Caption.SetText(_panelButtonData[i].ButtonText);
    }
    // This only colours the first tab. Its ButtonAction is not run, so the caller has to show the
    // matching content itself.
    Select(0);
    InitializeButtonYPosition();
}

void PanelButtonManager::ButtonClickAction(size_t index) {
    if (index >= _panelButtonData.size()) return;

    _menu.Kit.AudioPlayer.PlaySound(ClipType::Click);
    Select(index);

    // Copied, here and below, because an action may replace the buttons and so itself.
    const auto action = _panelButtonData[index].ButtonAction;
    action();
}

void PanelButtonManager::GoBack() {
    // An empty function tests false, which selects the default of closing the panel.
    if (const auto action = _backButtonAction) {
        action();
    } else {
        _menu.Navigation.CanvasTransitionProxy(PopUpCanvas::AddonPanel, false);
    }
    _menu.Kit.AudioPlayer.PlaySound(ClipType::Close);
}

void PanelButtonManager::Select(size_t index) {
    for (size_t i = 0; i < _panelButtonData.size(); ++i) {
        const PanelButtonData& data = _panelButtonData[i];
        _layout.Tabs[i].Face.SetColorIndex(i == index ? data.SelectedColorIndex : data.UnselectedColorIndex);
    }
}

void PanelButtonManager::InitializeButtonYPosition() {
    const auto slideTab = [this](size_t index) {
        return Slide(_layout.Tabs[index].Root, Layout::TopButtonHiddenOffset, Layout::TopButtonOffset);
    };
    const float headerY = _panelButtonData.empty() ? Layout::HeaderOffset : Layout::HeaderRaisedOffset;

    // All three tabs slide, including those that are switched off. Tabs and back button restart
    // from behind the panel on every call, but the header starts from where it is, so it stays put
    // between two screens that both have tabs.
    _buttonAnimation.Replace(
        Play(Together(slideTab(0), slideTab(1), slideTab(2),
                      Slide(_layout.Back.GetNode(), Layout::BackButtonHiddenOffset, Layout::BackButtonOffset),
                      Slide(_layout.Header, _layout.Header.Position().y, headerY))));
}

} // namespace vexa
