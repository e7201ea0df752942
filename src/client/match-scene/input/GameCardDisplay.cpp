/*
 * Carries out the visual changes asked of a hand card, mostly through tweens. The card's own scale
 * and the press scale are kept apart and multiplied whenever either changes. Unforced fill values
 * wait in a queue, which the update turns into a smooth course.
 */
#include "client/match-scene/input/GameCardDisplay.h"

#include "client/match-scene/input/GameCardPressAnimation.h"
#include "client/match-scene/input/GameCardRenderer.h"
#include "client/toolkit/helpers/PaddedRectScaler.h"
#include "client/toolkit/sounds/AudioPlayer.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {

// The node must already stand at its resting place: its position is read once here, and later
// shakes and resets are based on it.
GameCardDisplay::GameCardDisplay(Node& node, const GameCardLayout& layout, AudioPlayer& audio)
    : Component(node),
      _layout(layout),
      _audio(audio),
      _pressAnimation(node.Add<GameCardPressAnimation>(layout.Button, *this)),
      _baseCardPosition(node.Position()) {}

void GameCardDisplay::SetColor(Color color) {
    _layout.Renderer.SetVertexColor(color);
}

void GameCardDisplay::SetSprite(const Sprite& sprite) {
    _layout.Renderer.SetSprite(sprite);
}

void GameCardDisplay::SetElixirCount(int count) {
    _layout.ElixirCount.SetNumber(count);
}

void GameCardDisplay::IsSelected() {
    _audio.PlaySound(ClipType::Click, 1);
    _pressAnimation.PressedToSelected();
    SetOutlineState(true);
}

void GameCardDisplay::NoLongerSelected() {
    _pressAnimation.SelectedToNormal();
    SetOutlineState(false);
}

void GameCardDisplay::SetFill(float fill, bool force) {
    if (force) {
        _fillQueue.clear();
        return _layout.Renderer.SetFill(fill);
    }

    if (_fillQueue.empty()) _startingFill = _layout.Renderer.Fill();
    _fillQueue.push_back(fill);
    if (_fillQueue.size() > MaximumQueueLength) _fillQueue.pop_front();
}

void GameCardDisplay::Collision(float magnitude) {
    // Offset from the resting place, not the current one, so overlapping shakes cannot make the
    // card drift.
    const auto place = [this](Vec2 offset) { GetNode().SetPosition(_baseCardPosition + offset); };
    _collisionAnimation.Replace(Play(Shake({.Strength = Vec2(magnitude), .Duration = 0.2f, .Frequency = 100}, place)));
}

void GameCardDisplay::SetCardScale(float scale) {
    _scaleAnimation.Replace(Play(Animate(_cardScale, scale, 0.33f, Ease::OutExpo, [this](float value) {
        _cardScale = value;
        ApplyScale();
    })));
}

void GameCardDisplay::SetPressScale(float scale) {
    _pressScale = scale;
    ApplyScale();
}

void GameCardDisplay::OnDisable() {
    // The tweens stop first, or they could overwrite the values restored below.
    _scaleAnimation.Stop();
    _collisionAnimation.Stop();
    _outlineStateAnimation.Stop();

    _cardScale = 1;
    ApplyScale();
    GetNode().SetPosition(_baseCardPosition);
    _layout.Renderer.SetOutlineWidth(GameCardRenderer::EmptyWidth);
    SetFill(0, true);
}

void GameCardDisplay::UpdateFill() {
    if (_fillQueue.empty()) return;

    // At 60 frames a second each frame adds about 0.417. From a start of 0.2 with 0.4 and 0.6
    // queued, the fill goes to 0.283 and 0.367; then 1.25 wraps to 0.25, the start becomes 0.4 and
    // the fill 0.45.
    _fillLerp += DeltaTime() / GameSimulationDeltaTime;
    if (_fillLerp >= 1) {
        _fillLerp -= 1;
        _startingFill = _fillQueue.front();
        _fillQueue.pop_front();
    }
    // With the queue used up, the fill rests on the last value taken. One call takes at most one
    // value, so after a long frame the fraction can still exceed 1 and is capped.
    const float target = _fillQueue.empty() ? _startingFill : _fillQueue.front();
    _layout.Renderer.SetFill(std::lerp(_startingFill, target, std::min(_fillLerp, 1.f)));
}

void GameCardDisplay::SetOutlineState(bool isOn) {
    constexpr float Thin = GameCardRenderer::EmptyWidth;
    constexpr float Thick = GameCardRenderer::ActivatedOutlineWidth;
    const auto setWidth = [this](float width) { _layout.Renderer.SetOutlineWidth(width); };
    _outlineStateAnimation.Replace(
        Play(Animate(isOn ? Thin : Thick, isOn ? Thick : Thin, 0.2f, Ease::OutBack, setWidth)));
}

void GameCardDisplay::ApplyScale() {
    // An active card held down shows at 0.7 * 0.9 = 0.63 of its size.
    PaddedRectScaler(GetNode()).ScaleByRatio(_cardScale * _pressScale);
}

} // namespace vexa
