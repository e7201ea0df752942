/*
 * Builds an image's single quad, either fitted or stretched.
 */
#include "platform/engine/canvas/Image.h"

namespace vexa {

void Image::BuildMesh(Mesh& mesh, const Rect& bounds) {
    if (!_sprite) return;

    // A 100 by 50 sprite in 200 by 200 bounds has room (2, 4); the smaller factor makes it 200 by
    // 100.
    const Vec2 room = bounds.Size() / _sprite->Size;
    const Rect fitted = Rect::Around(bounds.Center(), _sprite->Size * std::min(room.x, room.y));
    mesh.AddQuad(_sprite->PaintedWithin(_isStretched ? bounds : fitted), _sprite->Uv);
}

} // namespace vexa
