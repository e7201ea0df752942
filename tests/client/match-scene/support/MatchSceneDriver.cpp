/*
 * Builds a match scene with its data, ground and toasts around a scripted outside world, and
 * brings it to the moments that tests care about. Start opens a match and runs to its first tick,
 * FinishIntro goes on until the field is clear, and ConfirmResult leaves through the OK button.
 * They all wait through Await, which turns an endless wait into an exception that says what was
 * missing.
 */
#include "tests/client/match-scene/support/MatchSceneDriver.h"

#include "client/toolkit/buttons/ButtonBase.h"
#include "client/toolkit/overlays/GroundDesignManager.h"
#include "client/toolkit/overlays/MemoDisplay.h"

namespace vexa {

// The order of construction matters: the surroundings and the toolkit are base classes and exist
// before Data, which in turn is declared ahead of Scene. The seed is read when a match asks for
// it, so a test can still change it after construction.
MatchSceneDriver::MatchSceneDriver(EngineSettings settings)
    : ToolkitDriver(std::move(settings)),
      Data(GetEngine().GetScheduler(), Backend, SignIn, Http, {.DataDirectory = Folder.Path()}),
      Scene(Root().AddChild("Match").Add<GameSceneOrchestrator>(MatchSceneServices{
          .Kit = Kit,
          .Data = Data,
          .Ground = Root().AddChild("Ground").Add<GroundDesignManager>(),
          .Memo = Root().AddChild("Toasts").Add<MemoDisplay>(),
          .Network = Line,
          .NewSeed = [this] { return Seed; },
      })),
      _backButton(Scene.BackButtonTriggered.Subscribe([this] { Scene.TurnOffAll(); })) {
    Data.Profile.DisplayName = PlayerName;
    Data.Profile.ProfilePictureId = ProfilePictureId::Bayu_Default;
    Data.Profile.CurrentTrophies = PlayerTrophies;
    Data.Profile.PassPoints = PlayerPassPoints;
    Data.Inventory.ProcessCoinDelta(PlayerCoins);
    SetTeam({EIT::t_Yurra, EIT::t_Bayu, EIT::m_BananaTrooper});
}

// The level goes to the owned items, not to the team members. It is stored in eight bits, so it
// must lie within 0 and 255.
void MatchSceneDriver::SetTeam(const std::vector<EIT>& cards, int level) {
    std::vector<TeamMember> members;
    Data.Inventory.EntityItemInstances.clear();
    for (const EIT card : cards) {
        members.push_back({card, 0});
        Data.Inventory.EntityItemInstances.push_back({card, static_cast<uint8_t>(level)});
    }
    Data.Profile.CurrentTeam() = Team(members);
}

void MatchSceneDriver::Open(const GameSceneInitializationArgs& args) {
    if (args.GameType == GameType::Multi) Scene.InitializeComponentsForFullScreenGame();
    Scene.InitializeGame(args);
}

void MatchSceneDriver::Start(const GameSceneInitializationArgs& args) {
    Open(args);
    if (args.GameType == GameType::Tutorial) {
        Await("the tutorial's card",
              [this] { return IsShown("TutorialCard") && Find("TutorialCard").Position().x == 0; });
        Step();
        Tap("TutorialCard");
    }

    // Simulation() throws while there is no match, so the flag has to be tested first. The
    // subscription ends with this method and cannot outlive the flag it writes to.
    bool isReady = false;
    const Subscription ready = Scene.GameManager()->GameReady.Sub([&isReady] { isReady = true; });
    Await("the start", [&] { return isReady && Simulation().IsStarted(); });
}

void MatchSceneDriver::FinishIntro() {
    Await("the intro's end", [this] { return !IsShown("Intro"); });
}

GameSimulation& MatchSceneDriver::Simulation() const {
    GameSimulation* simulation = Scene.TryGetSimulation();
    if (!simulation) throw std::runtime_error("There is no match");
    return *simulation;
}

// Only `amplitude` sets the strength: {3, 4} and {6, 8} both launch along {0.6, 0.8}. A zero
// direction has no meaning here.
void MatchSceneDriver::Summon(int slot, Vec2 direction, float amplitude) {
    Scene.ProcessPlayerInput(GameInputType::EntitySummon, slot, amplitude, Normalized(direction));
}

// Being shown is not enough; the tap waits until the button is enabled too.
void MatchSceneDriver::ConfirmResult() {
    Await("the OK button", [this] { return IsShown("Result/OK") && Find("Result/OK").Get<ButtonBase>()->IsEnabled(); });
    Tap("Result/OK");
}

void MatchSceneDriver::Await(std::string_view what, const std::function<bool()>& condition) {
    if (!RunUntil(condition)) throw std::runtime_error(fmt::format("Waited in vain for {}", what));
}

} // namespace vexa
