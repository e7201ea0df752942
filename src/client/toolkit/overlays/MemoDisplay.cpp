#include "client/toolkit/overlays/MemoDisplay.h"

#include "client/toolkit/layout/CanvasOrder.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/canvas/Place.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

constexpr float MaxOffset = 25;
constexpr float StillDuration = 1.5f;
constexpr float FadeAwayDuration = 1;
constexpr Vec2 MemoSize(600, 300);

constexpr TextStyle NormalText{.Size = 48, .Fit = TextFit::Wrap};
constexpr TextStyle ErrorText =
    NormalText.Sized(36).Colored(Color::Hex(0xef1709)).With(&TextStyle::Ink, Color::White());

} // namespace

MemoDisplay::MemoDisplay(Node& node) : Component(node) {
    node.Add<Canvas>(CanvasOrder::Toasts);
}

void MemoDisplay::SetMemo(std::string_view memo, bool isError, float yPosition) {
    Label& label = TakeMemo();
    label.SetText(memo);
    label.SetStyle(isError ? ErrorText : NormalText);

    Node& node = label.GetNode().SetActive(true).SetY(yPosition);
    node.BringToFront();

    Play(Sequence(Wait(StillDuration),
                  Together(MoveYTo(node, yPosition + MaxOffset, FadeAwayDuration, Ease::InSine),
                           FadeTo(label, 0, FadeAwayDuration, Ease::OutSine)),
                  [this, &label] {
                      label.GetNode().SetActive(false);
                      _availableMemos.push_back(&label);
                  }));
}

Label& MemoDisplay::TakeMemo() {
    if (_availableMemos.empty()) return Put<Label>(GetNode(), "Memo", Place::Center({}, MemoSize));

    Label& label = *_availableMemos.back();
    _availableMemos.pop_back();
    return label;
}

} // namespace vexa
