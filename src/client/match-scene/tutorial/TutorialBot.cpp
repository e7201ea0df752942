/*
 * Plays the opponent from a small script for each stage: which cards it has, how many it launches
 * and how far apart. CreateActiveTeam turns the script into a team for the simulation, and Update
 * counts down and launches through the panel as ordinary input. Both must be given the same stage,
 * or cards and timing will not match.
 */
#include "client/match-scene/tutorial/TutorialBot.h"

#include "client/match-scene/ToFixed.h"
#include "client/toolkit/EnumTable.h"
#include "client/toolkit/helpers/F64Extensions.h"
#include "simulation/SimulationPanels.h"
#include "simulation/TickRate.h"
#include "simulation/teams/ActiveTeamManager.h"

namespace vexa {
namespace {

struct Script {
    std::array<EIT, 3> Cards{};
    int ReleaseCount = 0;

    /// Seconds between launches.
    float NormalCooldown = 0;
};

const Script& ScriptOf(TutorialStage stage) {
    static constexpr Script Scripts[] = {
        {},
        {.Cards = {EIT::m_PaintSpitter, EIT::m_BananaTrooper}, .ReleaseCount = 3, .NormalCooldown = 30},
        {.Cards = {EIT::t_Yurra, EIT::m_PaintSpitter, EIT::m_BananaTrooper}, .ReleaseCount = 5, .NormalCooldown = 25},
    };
    return EntryFor(Scripts, stage, "tutorialStage");
}

} // namespace

TeamSetup TutorialBot::CreateActiveTeam(TutorialStage stage) {
    TeamSetup team;
    // Cards fill the slots in script order. The second stage names two cards, so its third slot
    // gets a value-initialized one.
    for (size_t slot = 0; const EIT card : ScriptOf(stage).Cards) team.Members[slot++].EntityItemType = card;
    return team;
}

TutorialBot::TutorialBot(IBotSimulationPanel& panel, GameSide side, TutorialStage stage, uint32_t seed)
    : _panel(panel),
      _side(side),
      _random(seed),
      _normalCooldown(ScriptOf(stage).NormalCooldown),
      _releaseCount(ScriptOf(stage).ReleaseCount) {}

void TutorialBot::Update() {
    _cooldown -= ToFloat(DeltaTime);
    // With a cooldown of 30, launches fall due at about 5, 35 and 65 seconds. A release count of
    // zero keeps the bot still from the start.
    if (_cooldown >= 0 || _releaseCount <= 0) return;

    ActiveTeam& team = _panel.ActiveTeamManager().GetActiveTeam(_side);
    for (const auto [rep, slot] : team.NonActiveReps()) {
        // The first ready card goes. If none is ready the cooldown stays below zero, so the next
        // update tries again.
        if (rep->IsReady(team.ElixirAmount())) return Launch(slot);
    }
}

// At a shallow angle, so that its cards come down the field slowly.
void TutorialBot::Launch(int slot) {
    // Against a sideways part of 2, this gives between about 7 and 21 degrees below the
    // horizontal.
    const float descent = std::uniform_real_distribution(0.25f, 0.75f)(_random);
    const F64Vec2 direction(2 * _sign, ToFixed(-descent));
    _panel.AddInputToProcess(GameInput::EntitySummonInput(_side, slot, F64::One, direction));

    // Counted from the launch itself, so waiting for elixir pushes back the later launches too.
    _cooldown = _normalCooldown;
    _sign = -_sign;
    --_releaseCount;
}

} // namespace vexa
