/*
 * Connects the buttons of the play screen with navigation and with the two match events. Requests
 * for a match pass through AskForMatch, which drops them during a transition, and the roads and
 * quests pass through Open. The play button's labels depend on the tutorial and are refreshed
 * whenever the canvas is switched on.
 */
#include "client/home-menu/play/PlayMenuDisplay.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "client/home-menu/play/MiscButtonCollection.h"
#include "client/toolkit/Toolkit.h"

namespace vexa {

PlayMenuDisplay::PlayMenuDisplay(Node& node, HomeMenuContext& menu)
    : Component(node),
      _menu(menu),
      _layout(BuildPlayMenuLayout(node, menu.Kit)),
      _trophies(node.Add<TrophyButtonDisplay>(_layout.Trophies, menu.Kit.UiSprites)),
      _pass(node.Add<PassButtonDisplay>(_layout.Pass)) {
    // The collection goes on the parent of the More button, the small node made for the list, so
    // its entries are laid out around that corner and not around the whole screen.
    _layout.More.GetNode().Parent()->Add<MiscButtonCollection>(menu, _layout.More);

    Listen(_layout.SinglePlay.Clicked, [this] { AskForMatch(SinglePlayClicked); });
    Listen(_layout.MainPlay.Button.Clicked, [this] { AskForMatch(MultiPlayClicked); });
    Listen(_layout.Stats.Clicked, [this] {
        _menu.Kit.AudioPlayer.PlaySound(ClipType::Click);
        _menu.Navigation.StatCanvasTransitionTeam(std::nullopt, MainCanvas::Play);
    });
    Listen(_layout.Trophies.Button.Clicked, [this] { Open(TopCanvas::TrophyReward); });
    Listen(_layout.Pass.Button.Clicked, [this] { Open(TopCanvas::VexaPass); });
    Listen(_layout.Quests.Clicked, [this] { Open(TopCanvas::Quests); });
    // The constructor does not set the labels itself; they get their state here, and again on each
    // return, when the tutorial may have moved on.
    Listen(CanvasStateOf(node).CanvasStateChanged, [this](bool isOn) {
        if (isOn) RefreshPlayButton();
    });
}

void PlayMenuDisplay::AskForMatch(Event<>& request) {
    // During a move the matchmaking screen could not come in, and the search would run unseen.
    if (_menu.Transition.IsMoving()) return;

    _menu.Kit.AudioPlayer.PlaySound(ClipType::PlayGame);
    // Who listens decides how the match is found; this class only says which kind was asked for.
    request.Raise();
}

void PlayMenuDisplay::Open(TopCanvas canvas) {
    _menu.Kit.AudioPlayer.PlaySound(ClipType::Click);
    _menu.Navigation.CanvasTransitionProxy(canvas, MainCanvas::Play);
}

void PlayMenuDisplay::RefreshPlayButton() {
    const TutorialState state = _menu.Kit.TutorialStateManager.GetTutorialState();
    const bool isCompleted = state == TutorialState::Completed;

    const PlayButtonLayout& button = _layout.MainPlay;
    button.PlayText.SetEnabled(isCompleted);
    button.TutorialText.SetEnabled(!isCompleted);
    // The state's numeric value counts from zero, so the value 0 reads "Part 1/3".
    button.TutorialLevelText.SetText(isCompleted ? "" : fmt::format("Part {}/3", static_cast<int>(state) + 1));
}

} // namespace vexa
