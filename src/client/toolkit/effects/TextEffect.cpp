/*
 * Shows a number or text on a world label and plays the animations that end its use. The number
 * animations first write text, colour, ink and size through `ShowNumber`, then hand a tween to
 * `EndWith`, which gives the effect back once it finishes. `FadeOutAfterSeconds` skips the first
 * step and fades whatever the label already shows.
 */
#include "client/toolkit/effects/TextEffect.h"

#include "client/toolkit/effects/EffectTemplate.h"
#include "client/toolkit/helpers/LegibleInk.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

constexpr float SmallestSize = 2;
constexpr float ResizeDuration = 0.5f;
constexpr float FadeDuration = 1;

// Amounts up to 30 give size 5 and those from 1000 up give 15, with a straight line between: 515
// is halfway, so it gives 10.
float SizeForAmount(int amount) {
    return 5 + 10 * std::clamp((static_cast<float>(amount) - 30) / 970, 0.f, 1.f);
}

} // namespace

TextEffect::TextEffect(Node& node, const EffectTemplate& look)
    : VisualItem(node), _label(look.Place(node.Add<WorldLabel>())) {}

void TextEffect::PlayEffect(int amount, Color color, Vec2 direction) {
    ShowNumber(amount, color, SmallestSize);
    EndWith(Together(FadeTo(_label, 0, FadeDuration, Ease::InExpo), Resizing(SmallestSize, SizeForAmount(amount)),
                     MoveInWorldTo(GetNode(), GetNode().WorldPosition() + Normalized(direction), 0.5f, Ease::OutExpo)));
}

// Goes around `EndWith`, so the effect stays in use after the jump.
void TextEffect::PlaySoftJump() {
    GetNode().SetScale(1);
    _softJump.Replace(Play(PunchScale(GetNode(), {.Strength = Vec2(1), .Duration = 0.3f, .Frequency = 1})));
}

void TextEffect::FadeOutAfterSeconds(float seconds) {
    EndWith(FadeTo(_label, 0, FadeDuration, Ease::OutSine).Delayed(seconds));
}

void TextEffect::AnimateSize(int value, int startingSize, int endingSize, Color color) {
    const auto start = static_cast<float>(startingSize);
    const auto end = static_cast<float>(endingSize);
    ShowNumber(value, color, start);
    EndWith(Sequence(Resizing(start, end), Wait(0.2f), Resizing(end, start)));
}

void TextEffect::CleanUp() {
    SetText("");
    SetColor(Color::White());
    SetInk(TextStyle().Ink);
    SetFontSize(WorldLabel::FontSizePerUnit);
}

void TextEffect::ShowNumber(int value, Color color, float fontSize) {
    SetText(std::to_string(value));
    SetColor(color);
    SetInk(LegibleInk(color));
    SetFontSize(fontSize);
}

Animation TextEffect::Resizing(float from, float to) {
    return Animate(from, to, ResizeDuration, Ease::OutQuad, [this](float size) { SetFontSize(size); });
}

void TextEffect::EndWith(Animation animation) {
    Play(std::move(animation).Then([this] { Completed(); }));
}

} // namespace vexa
