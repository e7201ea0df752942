/*
 * Builds the client's shared services from the engine and the settings store.
 */
#include "client/toolkit/Toolkit.h"

#include "platform/engine/scene/Engine.h"

namespace vexa {

// Members are built in the order of their declaration, not of this list, so AudioAssets belongs
// before AudioPlayer, and PoolManager, InGameSprites and SkeletonLoader before VisualItemSpawner.
Toolkit::Toolkit(vexa::Engine& engine, SettingsStore& settings)
    : Engine(engine),
      SplashArt(engine.Assets()),
      SkeletonLoader(engine.Assets()),
      DragPreferenceManager(settings),
      TutorialStateManager(settings),
      AudioAssets(engine.Assets(), settings),
      AudioPlayer(engine.Audio(), AudioAssets),
      PoolManager(engine.Root()),
      VisualItemSpawner(PoolManager, engine.Assets(), InGameSprites, SkeletonLoader),
      TouchInput(engine),
      HyperLinker(engine) {}

Toolkit::~Toolkit() = default;

} // namespace vexa
