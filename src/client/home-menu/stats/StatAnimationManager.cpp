/*
 * Fills in a card's facts and runs two animations on them, a short one when a card is chosen and a
 * long one when it is upgraded. Both are held in one tween, which is completed before new values
 * are written or new motion starts. ShowLevel writes the final figures: at once for a chosen card,
 * but only at the reveal for an upgraded one, after FillGauge and CountPoints have led up to it.
 */
#include "client/home-menu/stats/StatAnimationManager.h"

#include "client/home-menu/stats/StatPanel.h"
#include "client/toolkit/EnumTable.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "platform/engine/canvas/CanvasParticles.h"
#include "platform/engine/tween/Tweens.h"
#include "shared/records/EntityItemInstance.h"
#include "shared/records/UC.h"

namespace vexa {
namespace {

/// By `EntityClass`.
constexpr std::string_view ClassNames[] = {"Traveler", "Crystal", "Minion", "Spell", "Building"};

constexpr float SwitchDuration = 0.25f;

// The upgrade charges for 2 seconds, holds for 0.25 and reveals for 0.2, 2.45 in all. The figure
// starts to swell after 0.5 and takes the remaining 1.5, so it ends together with the gauge.
constexpr float ChargeDuration = 2;
constexpr float SwellDelay = 0.5f;
constexpr float SwollenScale = 1.5f;
constexpr float ShrunkenLevelScale = 0.5f;
constexpr float HeldBreath = 0.25f;
constexpr float RevealDuration = 0.2f;

} // namespace

StatAnimationManager::StatAnimationManager(Node& node, Toolkit& kit, CardFactsLayout facts, Node& fullBody,
                                           CanvasParticles& sparkles)
    : Component(node),
      _kit(kit),
      _facts(std::move(facts)),
      _entityFullBodyTransform(fullBody),
      _upgradeParticles(sparkles) {}

void StatAnimationManager::SetEntityToDisplay(const EntityItemInstance& card) {
    // Finishes a running upgrade first; its reveal would otherwise write the former card's level
    // over this one.
    _animationSequence.Complete();

    const EntityDisplayData& data = EntityDisplayData::GetData(card.EntityItemType);
    _facts.EntityName.SetText(data.DisplayName);
    _facts.EntityDescription.SetText(data.Description);
    _facts.EntityClass.SetText(EntryFor(ClassNames, data.EntityClass, "class"));
    _facts.ClassIcon.SetSprite(_kit.UiSprites.GetEntityClassSprite(data.EntityClass));
    ShowLevel(card);

    _animationSequence =
        Play(Together(PunchScale(_facts.LevelIcon, {.Strength = {2, 2}, .Duration = SwitchDuration, .Frequency = 1}),
                      FillGauge(CardProgress::Of(card), SwitchDuration, Easing::Overshoot(2))));
}

void StatAnimationManager::PlayUpgradeAnimation(const EntityItemInstance& card, std::function<void()> onComplete) {
    _animationSequence.Complete();
    // Emits for 2.25 seconds, through the charge and the pause, and stops as the reveal begins.
    _upgradeParticles.Emit({.Picture = &_kit.UiSprites.GetSprite("icon_star"),
                            .Duration = ChargeDuration + HeldBreath,
                            .Rate = 45,
                            .Lifetime = 0.9f,
                            .Size = 52,
                            .Spread = 380});

    Animation charge =
        Together(FillGauge(CardProgress::Of(card), ChargeDuration, Ease::OutQuad), CountPoints(card),
                 At(SwellDelay, ScaleTo(_entityFullBodyTransform, SwollenScale, ChargeDuration - SwellDelay)),
                 ScaleTo(_facts.LevelIcon, ShrunkenLevelScale, ChargeDuration));
    // The card is captured by value because this step runs long after the call, when the caller's
    // reference may no longer hold. Both scales return to 1 here, undoing the charge.
    Animation reveal = Together(
        [this, card] {
            ShowLevel(card);
            _kit.AudioPlayer.PlaySound(ClipType::Unlock);
        },
        ScaleTo(_facts.LevelIcon, 1, RevealDuration, Easing::Overshoot(3)),
        ScaleTo(_entityFullBodyTransform, 1, RevealDuration, Ease::OutBack));
    // The caller's callback is the last step, so it runs after the new level is on screen.
    _animationSequence = Play(Sequence(std::move(charge), Wait(HeldBreath), std::move(reveal), std::move(onComplete)));
}

void StatAnimationManager::ShowLevel(const EntityItemInstance& card) const {
    // Levels are stored from zero and shown from one, so a stored 0 reads as 1.
    _facts.LevelText.SetNumber(card.Level + 1);
    _facts.PointText.SetText(CardProgress::Of(card).Text());

    const std::vector<EntityStat>& stats = EntityDisplayData::GetData(card.EntityItemType).Stats;
    const int count = static_cast<int>(stats.size());
    // Visits every panel, not every stat, so that panels left over from a card with more stats are
    // switched off. With three stats, panels 0 to 2 are filled and the rest hidden. Stats beyond
    // MaxStatPanels are not shown.
    for (int i = 0; i < CardFactsLayout::MaxStatPanels; ++i) {
        if (i < count) {
            _facts.StatPanels[i]->SetEntityStat(stats[i], card, i, count);
        } else {
            _facts.StatPanels[i]->SetState(false);
        }
    }
}

Animation StatAnimationManager::FillGauge(CardProgress progress, float duration, Easing easing) const {
    GaugeRenderer& gauge = _facts.PointGauge;
    // Moves on from the gauge's present fill instead of starting at zero. The color goes to green
    // once the points cover the requirement, and to blue below that.
    return Together(
        Animate(gauge.Fill(), progress.Fill(), duration, easing, [&gauge](float fill) { gauge.SetFill(fill); }),
        ColorTo(gauge, progress.Fill() < 1 ? Colors::Blue : Colors::Green, duration));
}

Animation StatAnimationManager::CountPoints(const EntityItemInstance& card) const {
    const CardProgress after = CardProgress::Of(card);
    // The card has already gone up, so the cost just paid belongs to the level before: a card now
    // at stored level 3 paid entry 2. The level must therefore be at least 1.
    const auto spent = static_cast<float>(UC::UpgradePointCost.at(card.Level - 1u));
    // The top level asks for nothing more, so the old requirement stands until "MAX" is revealed.
    const float required = card.IsMaxLevel() ? spent : static_cast<float>(after.Required);

    // Runs both numbers at once from the state before the upgrade to the one after. If 20 points
    // were spent, 5 remain and the next level needs 50, the count goes from 25 of 20 to 5 of 50.
    return Animate(Vec2(spent + after.Points, spent), Vec2(after.Points, required), ChargeDuration, Ease::OutQuad,
                   [&text = _facts.PointText](Vec2 count) {
                       // The requirement is a whole number in CardProgress, and braces don't allow
                       // a silent narrowing from float, hence the cast.
                       text.SetText(CardProgress{count.x, static_cast<int>(count.y)}.Text());
                   });
}

} // namespace vexa
