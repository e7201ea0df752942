/*
 * Runs the trophy road as a scrolling list with one rep for each reward in the title data and a
 * smaller set of step displays for those in view. Every change of offset goes to the step group
 * and both gauges, which keeps the fills level with the steps. ShowProgress copies the player's
 * trophies into gauges, labels and steps, and returns the offset to scroll to.
 */
#include "client/home-menu/roads/TrophyGalleryDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "shared/rewards/TrophyRoad.h"

namespace vexa {
namespace {

constexpr float TrophyElementHeight = TrophyItemLayout::Height;
constexpr float TopOffset = -250;
// Half a step, 125, because the first step has its centre there. With UnitsPerTrophy, a score of
// exactly n increments ends at 125 + n * 250, the centre of step n.
constexpr float GaugeStart = TrophyElementHeight / 2;
constexpr float UnitsPerTrophy = TrophyElementHeight / TrophyConstants::TrophyPointIncrement;
/// How many earlier steps stay in view above the player's.
constexpr int StepsBehind = 3;

} // namespace

TrophyGalleryDisplay& TrophyGalleryDisplay::Build(Node& screen, HomeMenuContext& menu) {
    const TrophyRoadLayout layout = BuildTrophyRoadLayout(screen, menu.Kit);
    return layout.Frame.List.Add<TrophyGalleryDisplay>(menu, layout);
}

TrophyGalleryDisplay::TrophyGalleryDisplay(Node& list, HomeMenuContext& menu, const TrophyRoadLayout& layout)
    : RoadGallery(list, menu, layout.Frame),
      _layout(layout),
      _trophyElementGroup(
          [this]() -> TrophyItemDisplay& {
              return Put<TrophyItemDisplay>(GetNode(), "Step", Place::Around(Anchor::CenterTop, {}, {}), _menu, _jumps);
          },
          Limits().Rect, TrophyElementHeight),
      _currentTrophyGauge(layout.CurrentFill, GaugeStart, UnitsPerTrophy),
      _highestTrophyGauge(layout.HighestFill, GaugeStart, UnitsPerTrophy) {
    for (int i = 0; i < std::ssize(menu.Data.Title.TrophyRewards); ++i) _trophyElementGroup.AddRep(menu, i);
    _trophyElementGroup.InitializeAvailableDisplays(StepsInView(TrophyElementHeight));

    // The limits depend on the lowest step, so all reps must have been added by now. Applying the
    // lower limit then gives steps and gauges their first position.
    FitOffsetLimits(TopOffset, _trophyElementGroup.LowestPoint());
    ChangeOffset(Limits().Offset.Lower);
}

void TrophyGalleryDisplay::ChangeOffset(float offset) {
    RoadGallery::ChangeOffset(offset);
    _trophyElementGroup.MoveReps(offset, true);
    _currentTrophyGauge.SetOffset(offset);
    _highestTrophyGauge.SetOffset(offset);
}

float TrophyGalleryDisplay::ShowProgress() {
    const PlayerProfile& profile = _menu.Data.Profile;
    _currentTrophyGauge.SetScore(profile.CurrentTrophies);
    _highestTrophyGauge.SetScore(profile.HighestTrophies);
    _layout.CurrentTrophies.SetNumber(profile.CurrentTrophies);
    _layout.HighestTrophies.SetNumber(profile.HighestTrophies);
    _trophyElementGroup.RefreshReps();

    // The division drops the remainder, so a player between two steps counts as being on the
    // earlier one. Step 5 gives (5 - 3) * 250 = 500, and steps below 3 give a negative offset.
    const int step = profile.HighestTrophies / TrophyConstants::TrophyPointIncrement;
    return (step - StepsBehind) * TrophyElementHeight;
}

} // namespace vexa
