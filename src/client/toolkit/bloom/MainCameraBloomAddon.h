#pragma once

#include "platform/engine/render/Camera.h"

namespace vexa {

enum class BloomMode { Off, Fast, Quality };

/// Gives the camera on its node a glow. A second camera below it draws whatever has `GlowMask` into a texture, a
/// filter blurs the bright parts of that, and the result is added to the first camera's picture.
class MainCameraBloomAddon final : public Component {
public:
    static constexpr uint32_t GlowMask = 2;

    explicit MainCameraBloomAddon(Node& node, BloomMode mode = BloomMode::Fast);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override { FollowMainCamera(); }

    void FollowMainCamera();
    void AddGlow(Batcher& batcher) const;

    BloomMode _mode;
    Camera& _mainCamera;
    Camera& _bloomCamera;
    const Material& _additiveMaterial;
    Mesh _cells;
};

} // namespace vexa
