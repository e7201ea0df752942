#pragma once

#include "platform/engine/canvas/Image.h"

namespace vexa {

/// An image that can be darkened and grayed out.
class ImageRenderer final : public Image {
public:
    explicit ImageRenderer(Node& node, const Sprite* sprite = nullptr) : Image(node, sprite, "toned-image") {}

    void SetDarkenState(bool darken) { Change(_darken, darken); }
    void SetGrayScaleState(bool grayScale) { Change(_grayScale, grayScale); }

    /// Scales the node evenly; the image keeps its sprite's shape by itself. Does nothing without a sprite.
    void SetNormalizedScale(float scale) {
        if (GetSprite()) GetNode().SetScale(scale);
    }

private:
    void BuildMesh(Mesh& mesh, const Rect& bounds) override {
        Image::BuildMesh(mesh, bounds);
        for (Vertex& vertex : mesh.Vertices) vertex.Uv1.x = static_cast<float>(2 * _darken + 4 * _grayScale);
    }

    bool _darken = false;
    bool _grayScale = false;
};

} // namespace vexa
