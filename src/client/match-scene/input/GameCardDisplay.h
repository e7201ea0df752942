#pragma once

#include "client/match-scene/input/HandLayout.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

#include <deque>

namespace vexa {

class AudioPlayer;
class GameCardPressAnimation;
struct Sprite;

/// The look of one card of the hand. It decides nothing, and comes to rest when it is hidden.
class GameCardDisplay final : public Component {
public:
    static constexpr float GameSimulationDeltaTime = 0.04f;

    /// The fill is never more ticks behind than this.
    static constexpr size_t MaximumQueueLength = 3;

    GameCardDisplay(Node& node, const GameCardLayout& layout, AudioPlayer& audio);

    /// Where it rests, from the middle of the panel's lower edge.
    Vec2 BaseCardPosition() const { return _baseCardPosition; }

    void SetColor(Color color);
    void SetSprite(const Sprite& sprite);
    void SetElixirCount(int count);

    void IsSelected();
    void NoLongerSelected();

    /// Unless forced, the values are glided through one tick each.
    void SetFill(float fill, bool force);

    /// Shakes it.
    void Collision(float magnitude);

    // It is shown at the product of the two.
    void SetCardScale(float scale);
    void SetPressScale(float scale);

private:
    void OnUpdate() override { UpdateFill(); }
    void OnDisable() override;

    void UpdateFill();
    void SetOutlineState(bool isOn);
    void ApplyScale();

    GameCardLayout _layout;
    AudioPlayer& _audio;
    GameCardPressAnimation& _pressAnimation;
    Vec2 _baseCardPosition;

    float _pressScale = 1;
    float _cardScale = 1;
    Tween _scaleAnimation;
    Tween _collisionAnimation;
    Tween _outlineStateAnimation;

    std::deque<float> _fillQueue;
    float _startingFill = 0;

    /// How far it has come from the starting fill to the oldest queued one.
    float _fillLerp = 0;
};

} // namespace vexa
