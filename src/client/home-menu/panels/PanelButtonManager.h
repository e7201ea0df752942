#pragma once

#include "client/home-menu/panels/PanelAddonLayout.h"
#include "client/home-menu/panels/PanelButtonData.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

struct HomeMenuContext;

/// The tabs and the back button of the add-on panel, which each of its screens sets up for itself.
class PanelButtonManager final : public Component {
public:
    PanelButtonManager(Node& node, HomeMenuContext& menu, const PanelButtonLayout& layout);

    /// Shows up to three tabs, the first one selected. Without a `backAction` the back button closes the panel.
    void SetButtons(std::vector<PanelButtonData> buttonData, std::function<void()> backAction);

private:
    void ButtonClickAction(size_t index);
    void GoBack();
    void Select(size_t index);
    void InitializeButtonYPosition();

    HomeMenuContext& _menu;
    PanelButtonLayout _layout;
    std::vector<PanelButtonData> _panelButtonData;
    std::function<void()> _backButtonAction;
    Tween _buttonAnimation;
};

} // namespace vexa
