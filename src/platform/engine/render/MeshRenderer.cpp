/*
 * Submits the mesh that its owner built, with the renderer's brush.
 */
#include "platform/engine/render/MeshRenderer.h"

#include "platform/engine/render/Batcher.h"

namespace vexa {

void MeshRenderer::Draw(Batcher& batcher) {
    batcher.Add(MakeBrush(), _mesh);
}

} // namespace vexa
