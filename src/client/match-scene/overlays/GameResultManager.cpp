/*
 * Plays the result of a match as one long animation, put together from the veil, the verdict, the
 * rewards and the OK button, each with its own start times on a shared timeline. OnGameEnded
 * builds it, switches off the match controls and starts it; a tap on the backdrop only speeds it
 * up. The builders also reset their nodes to the starting look, so a second result does not begin
 * with the remains of the first. Leaving the screen is left to whoever listens to OkButtonClicked.
 */
#include "client/match-scene/overlays/GameResultManager.h"

#include "client/data/DataContext.h"
#include "client/match-scene/overlays/GameStateManager.h"
#include "client/toolkit/EnumTable.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/layout/UiKit.h"
#include "platform/engine/canvas/CanvasGroup.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

struct ResultLook {
    std::string_view Text;
    Color TextColor;
    Color Backdrop;
    ClipType Jingle;
};

// Picked by position through args.MatchResult, so the order has to follow that enum.
constexpr std::array<ResultLook, 3> Looks = {{
    {"VICTORY", Colors::Yellow, {0.192f, 0.412f, 0.859f, 0.3f}, ClipType::Jingle_Victory},
    {"DEFEAT", Colors::Paper, {0.878f, 0.145f, 0.082f, 0.3f}, ClipType::Jingle_Defeat},
    {"DRAW", Color::White(), {0, 1, 0, 0.3f}, ClipType::Click},
}};

/// A match that the server called off has no verdict: a sentence says why, in its place.
constexpr ResultLook CalledOffLook{"", Colors::Paper, {0.45f, 0.45f, 0.5f, 0.3f}, ClipType::Click};

constexpr float VeilAlpha = 0.6f;
constexpr float BigFontSize = 5000;
constexpr float VerdictFontSize = 132;
constexpr float VerdictRise = 200;
constexpr float RewardSpacing = RewardComponent::EndSizeDelX + 32;
constexpr float EarliestOk = 5;
/// When the sentence of a match called off fades in.
constexpr float SentenceAt = 1.5f;
constexpr float SentenceFadeSeconds = 0.5f;
constexpr float OkPopSeconds = 0.25f;
constexpr float SkipSpeed = 10;

} // namespace

// The reward counters are built into the layout's reward row, so _layout has to be declared before
// them.
GameResultManager::GameResultManager(Node& node, const MatchSceneContext& context, GameStateManager& controls)
    : Component(node),
      _context(context),
      _controls(controls),
      _layout(GameResultLayout::Build(node, context.Kit)),
      _trophyReward(_layout.RewardRow, context.Kit, "Trophies", "rank_trophy"),
      _passPointReward(_layout.RewardRow, context.Kit, "PassPoints", "pass_point"),
      _currencyReward(_layout.RewardRow, context.Kit, "Coins", "coin") {
    Listen(_layout.BackdropButton.Clicked, [this] { SkipAnimation(); });
    Listen(_layout.OkButton.Clicked, [this] { OkButtonClicked.Raise(); });
    Disable();
}

void GameResultManager::SetPlayerNames(const GameReadyArgs& args) {
    _layout.PlayerName.SetText(_context.Data.Profile.DisplayName);
    _layout.EnemyName.SetText(args.EnemyName);
}

void GameResultManager::OnGameEnded(const GameEndedArgs& args) {
    // The OK button is inserted last because its time depends on the length of the rest: never
    // before 5 seconds, and later if the rewards are still counting. For a match called off it
    // comes at 1.5 + 0.5 = 2 seconds.
    Animation show = Together(Veil(), Verdict(args), Rewards(args));
    // A match called off has nothing to count, so its OK comes with the sentence that says so.
    show.Insert(args.IsCalledOff ? SentenceAt + SentenceFadeSeconds : std::max(EarliestOk, show.Duration()),
                OkButton());

    _controls.Disable();
    GetNode().SetActive(true);
    _resultAnimation.Replace(Play(std::move(show)));
}

void GameResultManager::SkipAnimation() {
    // Speeds the timeline up instead of jumping to its end, so each step still happens in order: 4
    // remaining seconds pass in 0.4.
    _resultAnimation.SetTimeScale(SkipSpeed);
}

void GameResultManager::Disable() {
    _resultAnimation.Stop();
    GetNode().SetActive(false);
}

Animation GameResultManager::Veil() {
    const auto fadeIn = [this](float value) {
        _layout.BackdropMaterial.Set("_Alpha", VeilAlpha * value);
        _layout.Names.SetAlpha(value);
    };
    // Applied once right away, as the animation itself starts only after a second and the old
    // values would show until then.
    fadeIn(0);
    return At(1, Animate(0, 1, 0.5f, Ease::InSine, fadeIn));
}

Animation GameResultManager::Verdict(const GameEndedArgs& args) {
    const ResultLook& look = args.IsCalledOff ? CalledOffLook : EntryFor(Looks, args.MatchResult, "mr");
    Label& text = _layout.ResultText;
    CanvasGroup& calledOff = _layout.CalledOff;
    calledOff.GetNode().SetActive(args.IsCalledOff);
    calledOff.SetAlpha(0);
    const auto showCalledOff = [&calledOff](float alpha) { calledOff.SetAlpha(alpha); };
    const auto resize = [&text](float size) { text.SetFontSize(size); };
    const auto burst = [this](float offset) { _layout.BackdropMaterial.Set("_Offset", offset); };
    // The names and the centre of the backdrop's effect move by the same y, so that the effect
    // stays behind the verdict.
    const auto rise = [this](float y) {
        _layout.NameHolder.SetY(y);
        _layout.BackdropMaterial.Set("_Center", Vec2(0, y));
    };

    // From here to the return the starting state is set: text clear and huge, effect not yet
    // begun, holder in the middle.
    text.SetText(look.Text);
    text.SetColor(look.TextColor.WithAlpha(0));
    _layout.BackdropMaterial.Set("_Color1", look.Backdrop);
    resize(BigFontSize);
    burst(-0.1f);
    rise(0);

    // The text shrinks from 1.8 to 2.8 seconds, and the landing sound is set for that same moment.
    // The burst starts just before it, at 2.75, and ends at 3.75, when the jingle plays and the
    // names rise until 4.5.
    return Together(At(1.5f, FadeTo(text, 1, 0.5f, Ease::InSine)),
                    At(SentenceAt, Animate(0, 1, SentenceFadeSeconds, Ease::InSine, showCalledOff)),
                    At(1.8f, Animate(BigFontSize, VerdictFontSize, 1, Ease::InQuad, resize)),
                    At(2.2f, Sound(ClipType::Text_Whoosh)), At(2.75f, Animate(0, 1, 1, Ease::OutQuart, burst)),
                    At(2.8f, Sound(ClipType::Text_Land)), At(3.75f, Sound(look.Jingle)),
                    At(3.75f, Animate(0, VerdictRise, 0.75f, Ease::OutQuart, rise)));
}

Animation GameResultManager::Rewards(const GameEndedArgs& args) {
    const DataContext& data = _context.Data;
    const struct {
        RewardComponent& Counter;
        int Total;
        int Bonus;
        float Start;
    } rewards[] = {
        {_trophyReward, data.Profile.CurrentTrophies, args.BonusTrophies, 4},
        {_passPointReward, data.Profile.PassPoints, args.BonusPassPoints, 4.25f},
        {_currencyReward, data.Inventory.Balance(CurrencyType::Coin), args.BonusCoins, 4.5f},
    };

    Animation counting;
    float x = 0;
    // The totals are taken to include the bonus already: with 120 trophies and a bonus of 30 the
    // count starts at 90. A bonus of 0 leaves its counter hidden and takes no place in the row,
    // while a negative one is still shown.
    for (const auto& [counter, total, bonus, start] : rewards) {
        counter.Root().SetActive(false).SetX(x);
        if (bonus == 0) continue;

        counting.Insert(start, counter.EnableAndAnimate(total - bonus, bonus));
        // Centres the row on the counters placed so far, and the last one shown decides. With
        // three, x is twice RewardSpacing, so the row moves left by one spacing and the middle
        // counter stands in the centre.
        _layout.RewardRow.SetX(-x / 2);
        x += RewardSpacing;
    }
    return counting;
}

// The button is disabled until its holder has fully popped up, so a tap meant to skip the
// animation cannot press it halfway.
Animation GameResultManager::OkButton() {
    Node& holder = _layout.OkHolder.SetActive(false).SetScale(0);
    _layout.OkButton.SetEnabled(false);

    return Sequence([&holder] { holder.SetActive(true); }, ScaleTo(holder, 1, OkPopSeconds, Easing::Overshoot(1)),
                    [this] { _layout.OkButton.SetEnabled(true); }, Sound(ClipType::Click));
}

Animation GameResultManager::Sound(ClipType clip) const {
    // The lambda becomes a step of the animation, so the sound plays when the timeline reaches it,
    // not when the step is built.
    return [this, clip] { _context.Kit.AudioPlayer.PlaySound(clip); };
}

} // namespace vexa
