#pragma once

#include <memory>

namespace vexa {

class Camera;
class RenderTexture;

/// Sends the match camera's picture to a texture, for the card previews in the menu.
class PreviewRenderTextureManager {
public:
    explicit PreviewRenderTextureManager(Camera& camera) : _camera(camera) {}

    /// In pixels. A texture that is already in use stays as it is.
    std::shared_ptr<RenderTexture> Initialize(int width, int height);

    /// The camera draws to the screen again.
    void Disable();

private:
    Camera& _camera;
};

} // namespace vexa
