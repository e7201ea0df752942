#pragma once

#include "client/match-scene/GameSceneOrchestrator.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/helpers/F64Extensions.h"
#include "platform/engine/render/Camera.h"
#include "simulation/GameSimulation.h"
#include "tests/support/SceneDriver.h"

namespace vexa {

/// Plays the cards of a running match with a finger, on either side and in either drag type.
class HandDriver {
public:
    HandDriver(SceneDriver& driver, const GameSceneOrchestrator& scene) : _driver(driver), _scene(scene.Context()) {}

    ActiveTeam& Team() const { return _scene.Match.TryGetSimulation()->ActiveTeamManager().GetActiveTeam(Side()); }

    bool IsReady(int slot) const {
        const EntityRep* rep = Team().TryGetEntityRep(slot);
        return rep && rep->IsReady(Team().ElixirAmount());
    }

    Node& Card(int slot) const { return _driver.Find("Hand/Card" + std::to_string(slot)); }

    /// Waits for the hand to come up, and taps a card.
    void Select(int slot) {
        const auto isUp = [this] {
            return !_driver.IsShown("Intro") && _driver.IsShown("Hand/Panel") &&
                   _driver.Find("Hand/Panel").Position().y == 0;
        };
        if (!_driver.RunUntil(isUp)) throw std::runtime_error("The hand did not come up");
        _driver.Tap(Card(slot));
    }

    /// Selects a card and leaves the finger down. `launch` is in world units as the player sees them: +y is towards
    /// the opponent. It must be longer than 1.5, and has full power at 6.
    void Aim(int slot, Vec2 launch) {
        Select(slot);
        _driver.Press(FingerFor({0, 0}));
        _driver.MoveTo(FingerFor(launch), 0.05);
    }

    /// Aims and lets go, whether the card is ready or not.
    void Play(int slot, Vec2 launch) {
        Aim(slot, launch);
        _driver.Release();
    }

    void TapField(Vec2 worldPosition) { _driver.Tap(_scene.GameplayCamera.WorldToScreen(worldPosition)); }

    /// Where on the screen a drag must end for that launch.
    Vec2 FingerFor(Vec2 launch) const {
        const bool isPulled = _scene.Kit.DragPreferenceManager.DragTypePreference() == DragType::Pull;
        const Vec2 nexus = ToVector2(GameEntity::MainNexusPosition(Side()));
        return _scene.GameplayCamera.WorldToScreen(nexus + (isPulled != IsTop(Side()) ? -launch : launch));
    }

private:
    GameSide Side() const { return _scene.Match.GetPlayerSideUnreliable(); }

    SceneDriver& _driver;
    const MatchSceneContext& _scene;
};

} // namespace vexa
