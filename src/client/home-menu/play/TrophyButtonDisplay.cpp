/*
 * Shows a trophy count as a number, as progress within a step of 100 and as a rank badge that
 * jumps when the rank's sprite changes.
 */
#include "client/home-menu/play/TrophyButtonDisplay.h"

#include "client/toolkit/catalogues/UiSprites.h"
#include "client/toolkit/helpers/TrophyRankHelper.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

constexpr int TrophyIncrement = 100;
constexpr Vibration RankPunch{.Strength = {3, 3}, .Duration = 0.25f, .Frequency = 1};

} // namespace

void TrophyButtonDisplay::Show(int trophies) {
    // 340 trophies fill the gauge to 0.4 and give a step of 3.4 for the rank. Negative counts
    // leave it empty.
    _layout.Gauge.SetFill(static_cast<float>(std::max(trophies, 0) % TrophyIncrement) / TrophyIncrement);
    _layout.Amount.SetNumber(trophies);

    const float step = static_cast<float>(trophies) / TrophyIncrement;
    SetRankSprite(_sprites.GetRankingUiSprite(TrophyRankHelper::GetMinimumRankType(step)));
}

void TrophyButtonDisplay::SetRankSprite(const Sprite& sprite) {
    const Sprite* shown = _layout.Badge.GetSprite();
    if (shown == &sprite) return;

    _layout.Badge.SetSprite(sprite);
    // The first sprite is merely the initial state and not a change of rank, so it appears without
    // a punch.
    if (!shown) return;

    // Finishes a punch that is still running, so that two never scale the badge at once.
    _punch.Complete();
    _punch = Play(PunchScale(TrophyRect(), RankPunch));
}

} // namespace vexa
