#include "platform/engine/text/WorldLabel.h"

#include "platform/engine/render/Batcher.h"
#include "platform/engine/scene/Engine.h"
#include "platform/engine/text/FontLibrary.h"

namespace vexa {

// The mesh is one unit to the em and scaled when drawn, so a number that grows is not laid out again.
WorldLabel::WorldLabel(Node& node, std::string_view text, float fontSize)
    : Renderer(node, TextBlock::ShaderName), _block(GetEngine().Fonts(), text, {.Size = 1}), _fontSize(fontSize) {}

float WorldLabel::PreferredWidth() const {
    return _block.Measure(0).x * _fontSize / FontSizePerUnit;
}

void WorldLabel::Draw(Batcher& batcher) {
    if (_block.IsStale(GetColor())) {
        _mesh.Clear();
        _block.BuildMesh(_mesh, {}, GetColor());
    }

    Brush brush = MakeBrush();
    brush.Placement = brush.Placement * Transform2D::From({}, 0, Vec2(_fontSize / FontSizePerUnit));
    brush.Tint = Color::White().WithAlpha(GetColor().A);
    batcher.Add(brush, _mesh);
}

const Texture* WorldLabel::MainTexture() const {
    return &GetEngine().Fonts().Atlas();
}

} // namespace vexa
