#pragma once

#include "client/toolkit/buttons/TouchInput.h"
#include "client/toolkit/catalogues/Headshots.h"
#include "client/toolkit/catalogues/InGameSprites.h"
#include "client/toolkit/catalogues/ProfilePictures.h"
#include "client/toolkit/catalogues/SkeletonLoader.h"
#include "client/toolkit/catalogues/SplashArt.h"
#include "client/toolkit/catalogues/UiSprites.h"
#include "client/toolkit/effects/VisualItemSpawner.h"
#include "client/toolkit/helpers/HyperLinker.h"
#include "client/toolkit/preferences/DragPreferenceManager.h"
#include "client/toolkit/preferences/TutorialStateManager.h"
#include "client/toolkit/sounds/AudioPlayer.h"

namespace vexa {

class Engine;

/// What the menu and the match share for showing and sounding things; `AssetInitializer` fills it.
///
/// It is made after its engine and goes before it, so a component must not use it from its destructor.
struct Toolkit {
    Toolkit(vexa::Engine& engine, SettingsStore& settings);
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;
    ~Toolkit();

    vexa::Engine& Engine;

    vexa::Headshots Headshots;
    vexa::UiSprites UiSprites;
    vexa::InGameSprites InGameSprites;
    vexa::ProfilePictures ProfilePictures;
    vexa::SplashArt SplashArt;
    vexa::SkeletonLoader SkeletonLoader;

    vexa::DragPreferenceManager DragPreferenceManager;
    vexa::TutorialStateManager TutorialStateManager;

    vexa::AudioAssets AudioAssets;
    vexa::AudioPlayer AudioPlayer;

    vexa::PoolManager PoolManager;
    vexa::VisualItemSpawner VisualItemSpawner;

    vexa::TouchInput TouchInput;
    vexa::HyperLinker HyperLinker;
};

} // namespace vexa
