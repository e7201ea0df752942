/*
 * Shows the loading screen for as long as its canvas is on. The canvas event drives everything: it
 * enables the component and starts the shade.
 */
#pragma once

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/panels/loading/LoadScreenLayout.h"
#include "client/toolkit/animations/DarkShadePopup.h"

namespace vexa {

/// Holds the menu still while the backend is asked something.
class LoadScreenDisplay final : public Component {
public:
    LoadScreenDisplay(Node& node, const HomeMenuContext& menu)
        : Component(node), _layout(BuildLoadScreenLayout(node, menu.Kit)), _shadeAnimation(_layout.Shade) {
        // Starts disabled; from then on the canvas event decides.
        SetEnabled(false);
        Listen(CanvasStateOf(node).CanvasStateChanged, [this](bool isOn) {
            SetEnabled(isOn);
            if (isOn) _shadeAnimation.Play();
        });
    }

private:
    static constexpr float DegreesPerSecond = -360;

    void OnUpdate() override {
        // Scaling by frame time keeps the speed even: 0.05 s turns it by -18 degrees.
        _layout.Spinner.SetRotation(_layout.Spinner.Rotation() + DegreesPerSecond * DeltaTime());
    }

    // Must stay above _shadeAnimation, which is constructed from its Shade.
    LoadScreenLayout _layout;
    DarkShadePopup _shadeAnimation;
};

} // namespace vexa
