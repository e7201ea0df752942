/*
 * Switches a skeleton's graphic between the plain and the silhouette material, both taken from the
 * engine's shared ones.
 */
#include "platform/engine/skeleton/SkeletonGraphic.h"

#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {

void SkeletonGraphic::SetSolidColor(bool isSolid) {
    SetMaterial(GetEngine().GetGraphics().SharedMaterial(isSolid ? "silhouette" : PlainShader));
}

} // namespace vexa
