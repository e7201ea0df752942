/*
 * Shows the pass road as a scrolling list and keeps the limit bar in step with it. On opening,
 * RoadGallery calls ShowProgress, which redraws the steps, places the bar and returns the offset
 * to slide to. Scrolling goes through ChangeOffset, which moves steps and bar together.
 */
#include "client/home-menu/roads/PassGalleryDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"

#include <fmt/format.h>

namespace vexa {
namespace {

constexpr float PassElementHeight = PassItemLayout::Height;
/// How many earlier steps stay in view above the player's.
constexpr int StepsBehind = 1;

} // namespace

PassGalleryDisplay& PassGalleryDisplay::Build(Node& screen, HomeMenuContext& menu) {
    const PassRoadLayout layout = BuildPassRoadLayout(screen, menu.Kit);
    return layout.Frame.List.Add<PassGalleryDisplay>(menu, layout);
}

PassGalleryDisplay::PassGalleryDisplay(Node& list, HomeMenuContext& menu, const PassRoadLayout& layout)
    : RoadGallery(list, menu, layout.Frame),
      _layout(layout),
      _passElementGroup(
          [this]() -> PassItemDisplay& {
              const Place place = Place::Around(Anchor::CenterTop, {}, {});
              return Put<PassItemDisplay>(_layout.Steps, "Step", place, _menu, _jumps);
          },
          Limits().Rect, PassElementHeight) {
    // Each reward gets a rep, but displays are made only for as many steps as fit in view.
    for (int i = 0; i < std::ssize(menu.Data.Title.PassRewards); ++i) _passElementGroup.AddRep(menu, i);
    _passElementGroup.InitializeAvailableDisplays(StepsInView(PassElementHeight));

    FitOffsetLimits(0, _passElementGroup.LowestPoint());
    ChangeOffset(Limits().Offset.Lower);
}

void PassGalleryDisplay::ChangeOffset(float offset) {
    RoadGallery::ChangeOffset(offset);
    _passElementGroup.MoveReps(offset, true);
    // The base offset is the bar's place on the unscrolled road, so adding the scroll keeps it
    // between the same two steps.
    _layout.LimitBar.SetY(_limitBarBaseOffset + offset);
}

float PassGalleryDisplay::ShowProgress() {
    const int step = _menu.Data.Profile.PassPoints / PassConstants::PassPointIncrement;
    const int points = _menu.Data.Profile.PassPoints % PassConstants::PassPointIncrement;
    _layout.CurrentExp.SetText(fmt::format("{}/{}", points, PassConstants::PassPointIncrement));
    _layout.NextLevel.SetNumber(step + 1);
    _layout.Gauge.SetFill(static_cast<float>(points) / PassConstants::PassPointIncrement);
    _passElementGroup.RefreshReps();

    // Steps run downwards, with step i between -i and -(i + 1) heights. If a step took 100 points,
    // 340 points would give step 3 and put the bar at -4 heights, just below it.
    _limitBarBaseOffset = -(step + 1) * PassElementHeight;
    // There is nothing left to part once the last step is reached.
    _layout.LimitBar.SetActive(step + 1 < std::ssize(_passElementGroup.ElementReps()));
    // Scrolls nowhere, but applies the new base offset to the bar.
    ChangeOffset(CurrentOffset());

    // Negative on step 0; the caller clamps it to the limits.
    return (step - StepsBehind) * PassElementHeight;
}

} // namespace vexa
