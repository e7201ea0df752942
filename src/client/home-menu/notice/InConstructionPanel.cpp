/*
 * Opens the notice and lets the player drag its letter. The canvas state drives it: switching on
 * plays the pop-up and subscribes to touch, and switching off clears those subscriptions. A touch
 * records where the finger and the letter are, and each press event places the letter relative to
 * that pair.
 */
#include "client/home-menu/notice/InConstructionPanel.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/toolkit/Toolkit.h"

namespace vexa {
namespace {

constexpr float MinOffset = -20;
constexpr float MaxOffset = 600;

} // namespace

InConstructionPanel::InConstructionPanel(Node& node, HomeMenuContext& menu, const NoticeWord& firstWord)
    : Component(node), _layout(BuildInConstructionLayout(node, menu.Kit, firstWord)), _popup(_layout.PopUp.Root, 1) {
    ScrollTo(MinOffset);

    Listen(CanvasStateOf(node).CanvasStateChanged,
           [this, &menu](bool isOn) { isOn ? Open(menu.Kit.TouchInput) : _input.Clear(); });
    Listen(_layout.Link.Clicked, [&menu] { menu.Navigation.OpenLink(LinkType::DorvoDiscord); });
    Listen(_layout.Ok.Clicked, [&menu] {
        menu.Kit.AudioPlayer.PlayReusableSound(ClipType::Click);
        menu.Navigation.CanvasTransitionProxy(PopUpCanvas::InConstruction, false);
    });
}

void InConstructionPanel::Open(const TouchInput& touch) {
    _popup.Play();
    _input += touch.InputDown.Subscribe([this](Vec2 position) {
        _initialInputY = position.y;
        _offsetOnClick = _layout.Letter.Position().y;
    });
    _input += touch.InputPress.Subscribe(
        [this](Vec2 position, InputDirection) { ScrollTo(_offsetOnClick + position.y - _initialInputY); });
}

void InConstructionPanel::ScrollTo(float offset) {
    // With the letter at 50 and touched at y 300, a finger at 420 asks for 170. An ExtraHeight of
    // 100 allows offsets from -20 to 700. A drag past a limit has to come back over the excess
    // before the letter moves again.
    _layout.Letter.SetY(std::clamp(offset, MinOffset, MaxOffset + _layout.ExtraHeight));
}

} // namespace vexa
