#pragma once

#include "client/toolkit/sounds/ClipPlayer.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Vec.h"
#include "platform/engine/tween/Tween.h"

#include <array>

namespace vexa {

class AudioPlayer;
class Material;
struct Toolkit;

/// The night sky and three layers of canyon wall. They race by before a match, drift during it, and flinch outwards
/// at heavy blows.
class BackgroundWallManager final : public Component {
public:
    static constexpr size_t LayerCount = 3;

    BackgroundWallManager(Node& node, Toolkit& kit);

    void PlayPreGameMovement();
    void PlayIdleMovement();

    /// Brakes the layers one after the other, front to back.
    void StopPreGameMovement();

    /// `magnitude` is the damage done. For a second, only a blow at least as heavy moves the walls again.
    void OutJump(int magnitude);

    void Disable();

    /// The left wall's shift and the right wall's, which mirrors it; layer 0 is the front.
    Vec4 Offset(size_t layer) const { return _layers.at(layer).Offset; }

private:
    struct Layer {
        Vec4 Offset{0};
        Tween Jump;
        Tween Scroll;
    };

    void Show();
    Task<> Race();
    Task<> Brake();
    void Drift(size_t layer, float from);

    void SetSpread(size_t layer, float spread);
    void SetScroll(size_t layer, float scroll);
    void SetOffset(size_t layer, Vec2 left);

    AudioPlayer& _audio;
    Material& _material;
    std::array<Layer, LayerCount> _layers;
    ClipPlayer _rumbleLoop;
    int _currentJumpMagnitude = 0;
    Tween _jumpTimer;
    Task<> _movement;
};

} // namespace vexa
