/*
 * Keeps a child camera in step with the main one and adds its small, blurred picture on top.
 * `FollowMainCamera` runs on enabling and in every late update, copying size and order and
 * renewing the texture when needed. The filter on the child works when that camera has rendered,
 * and `AddGlow` when the main one has.
 */
#include "client/toolkit/bloom/MainCameraBloomAddon.h"

#include "client/toolkit/bloom/FastBloomCamera.h"
#include "client/toolkit/bloom/QualityBloomCamera.h"
#include "client/toolkit/effects/SortingLayerIds.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {
namespace {

/// The glow is blurred anyway, so it is drawn small.
constexpr int Downscale = 4;

/// In pixels of the glow. The shader skips the cells that have none.
constexpr int CellSize = 12;

// Positions run from 0 to 1 across the glow. A size of 30 by 12 gives three cells, the last
// reaching to 1.2, so no strip at the edge is left out. Each quad also carries its own bounds in
// `Uv1`.
Mesh CellsOver(glm::ivec2 size) {
    Mesh cells;
    for (int y = 0; y < size.y; y += CellSize) {
        for (int x = 0; x < size.x; x += CellSize) {
            const Rect cell{Vec2(x, y) / Vec2(size), Vec2(x + CellSize, y + CellSize) / Vec2(size)};
            cells.AddQuad(cell, cell, {.Uv1 = {cell.Min, cell.Max}});
        }
    }
    return cells;
}

} // namespace

MainCameraBloomAddon::MainCameraBloomAddon(Node& node, BloomMode mode)
    : Component(node),
      _mode(mode),
      _mainCamera(*node.Get<Camera>()),
      _bloomCamera(node.AddChild("Bloom Camera").Add<Camera>()),
      _additiveMaterial(GetEngine().GetGraphics().SharedMaterial("bloom-add")) {
    // Bars and numbers must stay readable in the middle of an explosion.
    _mainCamera.SetLastProcessedLayer(SortingLayerIds::Visuals);

    _bloomCamera.SetMask(GlowMask);
    // Stays off until `FollowMainCamera` has given it a size and a target.
    _bloomCamera.SetEnabled(false);
    if (mode == BloomMode::Fast) _bloomCamera.GetNode().Add<FastBloomCamera>();
    if (mode == BloomMode::Quality) _bloomCamera.GetNode().Add<QualityBloomCamera>();

    Listen(_mainCamera.Rendered, [this](Batcher& batcher) { AddGlow(batcher); });
}

void MainCameraBloomAddon::OnEnable() {
    FollowMainCamera();
}

void MainCameraBloomAddon::OnDisable() {
    _bloomCamera.SetEnabled(false);
    // With the target gone, the next `FollowMainCamera` makes a new one.
    _bloomCamera.SetTarget(nullptr);
}

void MainCameraBloomAddon::FollowMainCamera() {
    _bloomCamera.SetEnabled(_mode != BloomMode::Off && _mainCamera.IsEnabled());
    _bloomCamera.SetSize(_mainCamera.Size());
    // One lower, so that the glow is ready when the main camera's `Rendered` asks for it.
    _bloomCamera.SetOrder(_mainCamera.Order() - 1);

    // At least one pixel each way, as 3 / 4 would give 0.
    const glm::ivec2 size = glm::max(glm::ivec2(_mainCamera.PixelSize()) / Downscale, 1);
    // The cells depend on the size of the texture, so both are renewed together, and only when it
    // changes.
    if (!_bloomCamera.Target() || _bloomCamera.Target()->Size() != Vec2(size)) {
        _bloomCamera.SetTarget(std::make_shared<RenderTexture>(size.x, size.y));
        _cells = CellsOver(size);
    }
}

void MainCameraBloomAddon::AddGlow(Batcher& batcher) const {
    // Without a fresh glow the texture has nothing to add for this frame.
    if (!_bloomCamera.IsLive() || _bloomCamera.SawNothing()) return;

    batcher.SetView(Rect::Unit());
    batcher.Add({&_additiveMaterial, _bloomCamera.Target().get()}, _cells);
}

} // namespace vexa
