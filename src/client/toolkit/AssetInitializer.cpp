/*
 * Gathers the start-up loads into one task, which is done once each of them has been awaited.
 */
#include "client/toolkit/AssetInitializer.h"

#include "client/toolkit/Toolkit.h"
#include "client/toolkit/catalogues/SpriteAtlasLoader.h"
#include "client/toolkit/palettes/ShaderColorArraySetter.h"

namespace vexa {

// The coroutine keeps only a reference, so the toolkit must outlive the task.
Task<> AssetInitializer::Initialize(Toolkit& toolkit) {
    Task<> loads[] = {
        UiColorPaletteCollection.Initialize(toolkit.Engine),
        GaugeColorPaletteCollection.Initialize(toolkit.Engine),
        SpriteAtlasLoader::InitializeAsync(toolkit),
        toolkit.AudioAssets.InitializeAudio(),
        toolkit.AudioAssets.InitializeVolume(),
    };
    for (Task<>& load : loads) co_await load;
}

} // namespace vexa
