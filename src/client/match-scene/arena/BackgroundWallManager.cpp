/*
 * Moves the canyon by writing one offset vector per layer into the shared material. Spread and
 * scroll have separate tweens, and each setter keeps the other's component, so a layer can jump
 * outwards while it scrolls. Both play methods go through `Show`, which first ends whatever ran
 * before. A race is left through `Brake`, which hands the layers over to the same slow drift that
 * idle movement starts at once.
 */
#include "client/match-scene/arena/BackgroundWallManager.h"

#include "client/match-scene/arena/CanyonLayout.h"
#include "client/toolkit/Toolkit.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

struct LayerMotion {
    std::string_view Uniform;
    float RestSpread;
    float RaceSeconds;
    float DriftSeconds;
    float DriftDirection;
};

// Indexed like `_layers`. The seconds are for one whole scroll cycle, so fewer is faster: the
// front layer races at 2 units a second, the back one at about 0.77.
constexpr std::array<LayerMotion, BackgroundWallManager::LayerCount> Motions = {{
    {"_FrontOffset", 0.25f, 1.0f, 300, 1},
    {"_MiddleOffset", 0.15f, 1.8f, 600, -1},
    {"_BackOffset", 0, 2.6f, 900, 1},
}};

/// The scroll after which a wall looks the same again.
constexpr float ScrollCycle = 2;

constexpr Vibration BrakeShake{.Strength = {0.08f, 0}, .Duration = 0.2f, .Frequency = 10};
constexpr float SecondsBetweenBrakes = 0.5f;

constexpr float OffsetOutMax = 0.4f;
constexpr float OffsetDelay = 0.05f;
constexpr float LightestBlow = 30;
constexpr float HeaviestBlow = 1000;
constexpr float JumpOutSeconds = 0.2f;
constexpr float JumpBackSeconds = 0.5f;
constexpr float JumpMemorySeconds = 1;

} // namespace

BackgroundWallManager::BackgroundWallManager(Node& node, Toolkit& kit)
    : Component(node), _audio(kit.AudioPlayer), _material(BuildCanyon(node, kit.InGameSprites)) {
    _material.Set("_RestSpreads", Vec4(Motions[0].RestSpread, Motions[1].RestSpread, Motions[2].RestSpread, 0));
    node.SetActive(false);
}

void BackgroundWallManager::PlayPreGameMovement() {
    Show();
    _movement = Race();
}

void BackgroundWallManager::PlayIdleMovement() {
    Show();
    for (size_t layer = 0; layer < LayerCount; ++layer) Drift(layer, 0);
}

void BackgroundWallManager::StopPreGameMovement() {
    _movement = Brake();
}

void BackgroundWallManager::OutJump(int magnitude) {
    if (magnitude < _currentJumpMagnitude) return;
    _currentJumpMagnitude = magnitude;
    _jumpTimer.Replace(Play(At(JumpMemorySeconds, [this] { _currentJumpMagnitude = 0; })));

    // The weight grows from 0 at a blow of 30 to 1 at 1000. A blow of 515 gives 0.5, so the front
    // layer peaks at 0.325, halfway from 0.25 to 0.4, and the back one at 0.2. At 30 or less the
    // peak is the rest spread.
    const float weight =
        std::clamp((static_cast<float>(magnitude) - LightestBlow) / (HeaviestBlow - LightestBlow), 0.f, 1.f);
    for (size_t layer = 0; layer < LayerCount; ++layer) {
        const float rest = Motions[layer].RestSpread;
        const float peak = std::lerp(rest, OffsetOutMax, weight);
        const float lag = static_cast<float>(layer) * OffsetDelay;
        const auto spread = [this, layer](float value) { SetSpread(layer, value); };
        // Starts from the present spread, not from rest, so a second blow during a jump does not
        // snap the wall inwards first. Deeper layers leave later and return more slowly: the front
        // takes 0.7 seconds in all, the back 0.1 + 0.2 + 0.6 = 0.9.
        _layers[layer].Jump.Replace(
            Play(Sequence(Wait(lag), Animate(Offset(layer).z, peak, JumpOutSeconds, Ease::OutQuint, spread),
                          Animate(peak, rest, JumpBackSeconds + lag, Ease::InQuad, spread))));
    }
}

void BackgroundWallManager::Disable() {
    GetNode().SetActive(false);
    // Ends a `Race` or `Brake` at its current wait. A `Brake` left running would go on to set
    // further layers drifting after the scene is hidden.
    _movement.Cancel();
    // Completed rather than stopped, so that its callback clears the remembered magnitude;
    // otherwise a heavy last blow could mute lighter ones in the next match.
    _jumpTimer.Complete();
    for (const Layer& layer : _layers) {
        layer.Jump.Complete();
        layer.Scroll.Stop();
    }
    _rumbleLoop.ForceStopSound();
}

void BackgroundWallManager::Show() {
    Disable();
    for (size_t layer = 0; layer < LayerCount; ++layer) SetOffset(layer, {-Motions[layer].RestSpread, 0});
    GetNode().SetActive(true);
}

Task<> BackgroundWallManager::Race() {
    co_await NextFrame();
    _rumbleLoop = _audio.PlayLoopingSound(ClipType::RumbleLoop);
    for (size_t layer = 0; layer < LayerCount; ++layer) {
        const auto scroll = [this, layer](float value) { SetScroll(layer, value); };
        _layers[layer].Scroll.Replace(
            Play(Animate(ScrollCycle, 0, Motions[layer].RaceSeconds, Ease::Linear, scroll).Looped()));
    }
}

// Layers behind the one braking keep racing. With a shake of 0.2 seconds and a pause of 0.5, they
// brake at about 0, 0.7 and 1.4 seconds, and the rumble loop ends only with the last.
Task<> BackgroundWallManager::Brake() {
    for (size_t layer = 0; layer < LayerCount; ++layer) {
        const float stoppedAt = Offset(layer).y;
        _audio.PlaySound(ClipType::RumbleStop);
        if (layer == LayerCount - 1) _rumbleLoop.ForceStopSound();

        // The shake has strength in x only, and that x is added to the scroll, so the layer jolts
        // along its direction of travel about the place where it stopped.
        _layers[layer].Scroll.Replace(
            Play(Shake(BrakeShake, [this, layer, stoppedAt](Vec2 jolt) { SetScroll(layer, stoppedAt + jolt.x); })));
        // Shake and drift share the `Scroll` tween, so the drift must wait or it would replace the
        // shake at once.
        co_await _layers[layer].Scroll;

        Drift(layer, stoppedAt);
        co_await Delay(SecondsBetweenBrakes);
    }
}

void BackgroundWallManager::Drift(size_t layer, float from) {
    const LayerMotion& motion = Motions[layer];
    // Any starting point loops without a seam, because the end is one whole cycle away: a front
    // layer stopped at 1.3 drifts to 3.3, then starts again at 1.3.
    const float to = from + ScrollCycle * motion.DriftDirection;
    const auto scroll = [this, layer](float value) { SetScroll(layer, value); };
    _layers[layer].Scroll.Replace(Play(Animate(from, to, motion.DriftSeconds, Ease::Linear, scroll).Looped()));
}

void BackgroundWallManager::SetSpread(size_t layer, float spread) {
    SetOffset(layer, {-spread, Offset(layer).y});
}

void BackgroundWallManager::SetScroll(size_t layer, float scroll) {
    SetOffset(layer, {Offset(layer).x, scroll});
}

// A left shift of (-0.25, 1.3) is stored as (-0.25, 1.3, 0.25, -1.3). Hence y reads back as the
// scroll and z as the positive spread, which `OutJump` relies on.
void BackgroundWallManager::SetOffset(size_t layer, Vec2 left) {
    _layers[layer].Offset = Vec4(left, -left);
    _material.Set(Motions[layer].Uniform, Offset(layer));
}

} // namespace vexa
