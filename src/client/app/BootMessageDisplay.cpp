/*
 * Puts the booter's news on the screen: a change of state refreshes the error text and the
 * matching state text. The constructor subscribes to the booter and starts two animations, a
 * delayed fade-in of the pictures and an endless pulse of the logo.
 */
#include "client/app/BootMessageDisplay.h"

#include "platform/engine/canvas/CanvasGroup.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

// Indexed by the value of `BootState`, so the texts must stand in the order of that enum.
constexpr std::array StateTexts{"Logging in...",
                                "Failed to login...",
                                "Initializing data...",
                                "Failed to initialize data...",
                                "Initializing assets",
                                "Failed to initialize assets",
                                "Failed to start the game's services"};

/// A quick start is over before this, and is spared loading pictures that would only flash by.
constexpr float PictureDelay = 1;
constexpr float PictureFadeDuration = 0.2f;

} // namespace

BootMessageDisplay::BootMessageDisplay(Node& node, const Booter& booter)
    : Component(node), _layout(BuildBootMessageLayout(node)) {
    Listen(booter.BootStateChanged, [this](BootState state, const std::string& error) { Show(state, error); });

    // The sequence waits before it fades, so without this the pictures would show during the wait.
    _layout.Pictures.SetAlpha(0);
    Play(Sequence(Wait(PictureDelay), FadeTo(_layout.Pictures, 1, PictureFadeDuration)));
    Play(Sequence(ScaleTo(_layout.Logo, 1.03f, 1, Ease::InOutSine), ScaleTo(_layout.Logo, 1, 1, Ease::InOutSine))
             .Looped());
}

void BootMessageDisplay::Show(BootState state, const std::string& error) {
    ShowErrorMessage(_layout, error);
    // A state beyond the texts leaves the old one standing, though the error has already been
    // refreshed.
    if (const auto index = static_cast<size_t>(state); index < StateTexts.size())
        _layout.BootStateText.SetText(StateTexts[index]);
}

} // namespace vexa
