/*
 * Attaches a texture to the match camera and detaches it again; while one is attached, a further
 * request logs an error and returns that texture, ignoring the new width and height.
 */
#include "client/match-scene/arena/PreviewRenderTextureManager.h"

#include "core/GameLog.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Texture.h"

namespace vexa {

std::shared_ptr<RenderTexture> PreviewRenderTextureManager::Initialize(int width, int height) {
    if (_camera.Target()) {
        GameLog::Error("RenderTexture is already assigned. Will not create a new one");
    } else {
        _camera.SetTarget(std::make_shared<RenderTexture>(width, height));
    }
    return _camera.Target();
}

void PreviewRenderTextureManager::Disable() {
    _camera.SetTarget(nullptr);
}

} // namespace vexa
