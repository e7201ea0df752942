#pragma once

#include "client/home-menu/HomeMenuOrchestrator.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "client/toolkit/overlays/GroundDesignManager.h"
#include "client/toolkit/overlays/MemoDisplay.h"
#include "platform/engine/canvas/Label.h"
#include "tests/client/data/FakeDataWorld.h"
#include "tests/client/toolkit/support/ToolkitDriver.h"

#include <gtest/gtest.h>

namespace vexa {

/// The home menu without the rest of the game, over a fake backend. Change `World.StoredPlayer` as needed, then `Open`.
class MenuDriver : public ToolkitDriver {
public:
    /// In pixels, for a width of 540.
    static constexpr int Height16To9 = 960;
    static constexpr int Height20To9 = 1200;

    explicit MenuDriver(int screenHeight = Height16To9) : ToolkitDriver({.Height = screenHeight}) {
        Kit.TutorialStateManager.SetTutorialState(TutorialState::Completed);
    }

    /// The menu's tasks must end before the data that they wait for.
    ~MenuDriver() {
        if (!_menu) return;
        _menu->GetNode().Destroy();
        Step();
    }

    FakeDataWorld World{GetEngine().GetScheduler()};
    GroundDesignManager& Ground = Root().AddChild("Ground").Add<GroundDesignManager>();
    MemoDisplay& Memo = Root().AddChild("Toasts").Add<MemoDisplay>();

    /// Loads the player, builds the menu and starts it on the play screen.
    void Open() {
        _menu = &Root().AddChild("Menu").Add<HomeMenuOrchestrator>(HomeMenuServices{Kit, World.Load(), Ground, Memo});
        _menu->StartFromPlayScreen(false);
        Step();
    }

    HomeMenuOrchestrator& Menu() { return *_menu; }
    HomeMenuContext& Context() { return _menu->Context(); }
    MenuTransition& Transition() { return Context().Transition; }
    DataContext& Data() { return *World.Data; }

    /// Taps, and waits for any move that follows.
    void Visit(std::string_view path) {
        Tap(path);
        Run(0.7);
    }

private:
    HomeMenuOrchestrator* _menu = nullptr;
};

/// For tests that each play one menu.
class MenuTest : public testing::Test, public MenuDriver {
protected:
    using MenuDriver::Run;
};

} // namespace vexa
