#include "client/toolkit/overlays/MemoDisplay.h"

#include "client/toolkit/layout/CanvasOrder.h"
#include "client/toolkit/renderers/SplashRenderer.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/CanvasGroup.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/canvas/Place.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

constexpr float MaxOffset = 25;
constexpr float StillDuration = 1.5f;
constexpr float FadeAwayDuration = 1;
constexpr Vec2 MemoSize(548, 300);
constexpr Vec2 PlatePadding(52, 48);

constexpr TextStyle NormalText{.Size = 48, .Fit = TextFit::Wrap};
// The ink stroke and drop part the red letters from whatever lies under them, white numbers and glows included.
constexpr TextStyle ErrorText = NormalText.Sized(36).Colored(Color::Hex(0xef1709));

} // namespace

MemoDisplay::MemoDisplay(Node& node) : Component(node) {
    node.Add<Canvas>(CanvasOrder::Toasts);
}

void MemoDisplay::SetMemo(std::string_view memo, bool isError, float yPosition) {
    // The same message again takes the place of the one still showing, so that a repeated refusal cannot pile up.
    const auto same = std::ranges::find(_shownMemos, memo, [](const ShownMemo& shown) { return shown.Text->Text(); });
    if (same != _shownMemos.end()) same->Showing.Complete();

    const MemoHolder toast = TakeMemo();
    toast.Text->SetText(memo);
    toast.Text->SetStyle(isError ? ErrorText : NormalText);
    toast.Group->SetAlpha(1);

    // The menus are too busy for bare letters. Errors are shown in a match, where a plate would hide the units.
    const Vec2 textSize(toast.Text->PreferredWidth(), toast.Text->PreferredHeight());
    toast.Plate->SetActive(!isError).SetSize(glm::min(textSize, MemoSize) + PlatePadding);

    Node& node = toast.Group->GetNode().SetActive(true).SetY(yPosition);
    node.BringToFront();

    Tween showing =
        Play(Sequence(Wait(StillDuration),
                      Together(MoveYTo(node, yPosition + MaxOffset, FadeAwayDuration, Ease::InSine),
                               FadeTo(*toast.Group, 0, FadeAwayDuration, Ease::OutSine)),
                      [this, toast, &node] {
                          node.SetActive(false);
                          std::erase_if(_shownMemos, [&](const ShownMemo& shown) { return shown.Text == toast.Text; });
                          _availableMemos.push_back(toast);
                      }));
    _shownMemos.push_back({toast.Text, std::move(showing)});
}

MemoDisplay::MemoHolder MemoDisplay::TakeMemo() {
    if (_availableMemos.empty()) {
        auto& group = Put<CanvasGroup>(GetNode(), "Memo", Place::Center({}, MemoSize));
        auto& plate =
            Put<SplashRenderer>(group.GetNode(), "Plate", Place::Center({0, -4}, {}), GlobalColorIndex::Default1);
        plate.SetHitTarget(false);
        return {&group, &plate.GetNode(), &Put<Label>(group.GetNode(), "Text", Place::Fill())};
    }

    const MemoHolder toast = _availableMemos.back();
    _availableMemos.pop_back();
    return toast;
}

} // namespace vexa
