/*
 * Runs the cards before a match as a coroutine, one for a normal game and one for the tutorial.
 * Both start with Open, which resets everything, and with the map card while the ground moves in;
 * then they part ways. The normal intro polls two flags that SetVersusDisplayInfo and
 * SetGameStartedFlag raise from outside, while the tutorial waits for a tap. Each tells the match
 * through FlagVisualsAsReady when the scene is ready. Card animations and ground moves each go
 * through a single tween slot, so that Disable can end whatever is running.
 */
#include "client/match-scene/overlays/GameIntroManager.h"

#include "client/data/DataContext.h"
#include "client/toolkit/EnumTable.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/overlays/GroundDesignManager.h"
#include "client/toolkit/renderers/SplashRenderer.h"
#include "platform/engine/canvas/CanvasGroup.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/canvas/RawImage.h"
#include "platform/engine/scene/Engine.h"
#include "platform/engine/skeleton/SkeletonGraphic.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

constexpr float BackdropAlpha = 0.25f;
constexpr double CardSeconds = 2;
constexpr float PopSeconds = 0.3f;
constexpr float ReadyFadeSeconds = 0.5f;
constexpr float SlideSeconds = 0.3f;
// Further left than the card is wide (490), so that nothing of it shows at the edge.
constexpr float TutorialCardAway = -500;

struct TutorialTexts {
    std::string_view Part;
    std::string_view Explanation;
};

// The stage picks its entry by position, so the order here has to follow TutorialStage.
constexpr std::array<TutorialTexts, 3> TutorialStages = {{
    {"Part 1/3", "Welcome to Yurra Vexa! Let's first learn the basics."},
    {"Part 2/3", "Let's practice against an opponent!"},
    {"Part 3/3", "Here is the final challenge!"},
}};

// The node is shrunk to nothing as soon as the animation is built, not when it plays, so it never
// appears at full size first.
Animation PopIn(Node& node) {
    return ScaleTo(node.SetScale(0), 1, PopSeconds, Ease::OutBack);
}

void Show(const ContenderLayout& contender, std::string_view name, int trophies, const Sprite& picture) {
    contender.Name.SetText(name);
    contender.Trophies.SetNumber(trophies);
    contender.Picture.SetSprite(picture);
}

} // namespace

GameIntroManager::GameIntroManager(Node& node, const MatchSceneContext& context)
    : Component(node), _context(context), _layout(GameIntroLayout::Build(node, context.Kit)) {
    Disable();
}

void GameIntroManager::InitializeGameIntro() {
    Open("Map Type", "Arena 1");
    _intro = PlayGameIntro();
}

void GameIntroManager::InitializeTutorialIntro(TutorialStage tutorialStage) {
    const TutorialTexts& texts = EntryFor(TutorialStages, tutorialStage, "tutorialStage");
    _layout.TutorialExplanation.SetText(texts.Explanation);

    SkeletonPlayer& yurra = _layout.TutorialYurra.Player();
    yurra.SetSkeleton(_context.Kit.SkeletonLoader.GetFullSkeleton("Skel_Full_Yurra_Default"), "default");
    yurra.Play("idle", true);

    // Comes after the card's own contents are set, and before the coroutine, since Open cancels
    // whatever intro is held.
    Open("Tutorial", texts.Part);
    _intro = PlayTutorialIntro();
}

// Has to be called after InitializeGameIntro: Open lowers the flag again, and an intro whose flag
// was raised too early would wait on the map card without end. The same goes for
// SetGameStartedFlag.
void GameIntroManager::SetVersusDisplayInfo(const GameReadyArgs& args) {
    const PlayerProfile& profile = _context.Data.Profile;
    const ProfilePictures& pictures = _context.Kit.ProfilePictures;
    Show(_layout.Player, profile.DisplayName, profile.CurrentTrophies,
         pictures.GetProfilePicture(profile.ProfilePictureId));
    Show(_layout.Enemy, args.EnemyName, args.EnemyTrophies, pictures.GetProfilePicture(args.EnemyProfilePictureId));
    _versusInfoIsReady = true;
}

void GameIntroManager::Disable() {
    // The coroutine goes first, so that it cannot wake up and start a new animation after the
    // tweens have been stopped.
    _intro.Cancel();
    _animation.Stop();
    _groundMove.Stop();
    GetNode().SetActive(false);
}

// Does nothing once the intro has run out, as the ground has left by then. Otherwise Disable must
// come before the new move, because it stops _groundMove; this last move then runs on after the
// cards are hidden.
void GameIntroManager::Leave() {
    if (!GetNode().IsActive()) return;
    Disable();
    _groundMove = _context.Ground.MoveDownwardOffScreen();
}

void GameIntroManager::Open(std::string_view mapType, std::string_view arenaName) {
    Disable();
    _versusInfoIsReady = false;
    _gameStarted = false;

    _context.Ground.SetTopPosition();
    _layout.DarkBackdrop.SetAlpha(BackdropAlpha);
    _layout.MapType.SetText(mapType);
    _layout.ArenaName.SetText(arenaName);
    ShowOnly(&_layout.MapCard);
    Perform(PopIn(_layout.MapCard));
    GetNode().SetActive(true);
}

// The match hears that the visuals are ready while the versus card still shows, and only its start
// brings on the ready card. The flags are polled once a frame, so one raised early is simply found
// set.
Task<> GameIntroManager::PlayGameIntro() {
    co_await PresentMap(0.3);
    while (!_versusInfoIsReady) co_await NextFrame();

    ShowOnly(&_layout.VersusCard);
    Perform(VersusEntrance());
    co_await Delay(CardSeconds);

    _context.Match.FlagVisualsAsReady();
    while (!_gameStarted) co_await NextFrame();

    CanvasGroup& ready = _layout.ReadyCard;
    ShowOnly(&ready.GetNode());
    ready.SetAlpha(1);
    // Keeps the tween instead of awaiting it at once, so the card fades while the ground moves
    // away. The node is hidden only when both are done, whichever takes longer.
    const Tween fadeOut = Perform(Together(PopIn(ready.GetNode()), FadeTo(ready, 0, ReadyFadeSeconds, Ease::InSine),
                                           FadeTo(_layout.DarkBackdrop, 0, ReadyFadeSeconds, Ease::InSine)));
    co_await MoveGround(_context.Ground.MoveDownwardOffScreen());
    co_await fadeOut;
    GetNode().SetActive(false);
}

Task<> GameIntroManager::PlayTutorialIntro() {
    co_await PresentMap(0.2);
    // No card matches null, so this hides all four.
    ShowOnly(nullptr);
    co_await Perform(FadeTo(_layout.DarkBackdrop, 0, 0.3f, Ease::InSine));

    Node& card = _layout.TutorialCard.SetX(TutorialCardAway);
    ShowOnly(&card);
    co_await MoveGround(_context.Ground.MoveDownwardOffScreen());
    co_await Perform(MoveXTo(card, 0, SlideSeconds, Ease::OutBack));

    co_await WaitForTap();
    co_await Perform(MoveXTo(card, TutorialCardAway, SlideSeconds, Ease::InBack));
    co_await Delay(0.5);

    GetNode().SetActive(false);
    // Here the match is told last, after the tap and the card's exit, so that play does not begin
    // behind the explanation.
    _context.Match.FlagVisualsAsReady();
}

Task<> GameIntroManager::PresentMap(double curtainSeconds) {
    co_await Delay(curtainSeconds);
    co_await MoveGround(_context.Ground.MoveToIdlePosition());
    co_await Delay(CardSeconds);
}

/// A finger that is down already does not count.
Task<> GameIntroManager::WaitForTap() {
    const Pointer& pointer = GetEngine().GetPointer();
    while (pointer.IsDown()) co_await NextFrame();
    while (!pointer.IsDown()) co_await NextFrame();
}

void GameIntroManager::ShowOnly(const Node* card) {
    for (Node* each : {&_layout.MapCard, &_layout.VersusCard, &_layout.ReadyCard.GetNode(), &_layout.TutorialCard}) {
        each->SetActive(each == card);
    }
}

Animation GameIntroManager::VersusEntrance() const {
    const auto slideIn = [](Node& plate, float from) {
        return MoveXTo(plate.SetX(from), 0, SlideSeconds, Ease::OutBack);
    };
    return Together(slideIn(_layout.Enemy.Plate, Engine::ScreenWidth),
                    slideIn(_layout.Player.Plate, -Engine::ScreenWidth),
                    At(SlideSeconds / 2, PopIn(_layout.VersusBadge)));
}

// There is one slot for all card animations, so a new one takes the place of the last. The
// returned tween lets a coroutine await the end.
Tween GameIntroManager::Perform(Animation animation) {
    _animation.Replace(Play(std::move(animation)));
    return _animation;
}

Tween GameIntroManager::MoveGround(Tween move) {
    _groundMove.Replace(std::move(move));
    return _groundMove;
}

} // namespace vexa
