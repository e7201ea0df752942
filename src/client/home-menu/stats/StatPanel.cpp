/*
 * Fills one small panel with a stat's name, icon and value, and animates it. `SetEntityStat`
 * writes the contents, starts the slide to the place worked out by `GetPosition` and ends by
 * showing the panel, while `SetState(false)` shrinks it and switches its node off. Slide and scale
 * have a tween each, so one can be replaced without disturbing the other.
 */
#include "client/home-menu/stats/StatPanel.h"

#include "client/toolkit/EnumTable.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityStat.h"
#include "platform/engine/tween/Tweens.h"
#include "shared/records/EntityItemInstance.h"

namespace vexa {
namespace {

constexpr float RowY = 35;
constexpr float PitchOfTwo = 200;
constexpr float PitchOfThree = 190;

constexpr TextStyle NameStyle = TextStyles::Small.Sized(20);

/// By `NumberStatType`.
constexpr std::string_view NumberIcons[] = {
    "stat_health", "stat_power",      "stat_power_boost", "stat_power_nerf",    "stat_speed_boost",  "stat_speed_nerf",
    "stat_heal",   "stat_item_power", "stat_area_damage", "stat_shield",        "stat_minion_count", "stat_hit_count",
    "stat_poison", "stat_cooldown",   "stat_boost_delay", "stat_standing_time", "stat_stun",
};

// A stat that holds no `NumberStat` takes the speed icon. For the others the type picks the entry
// of `NumberIcons`, so the table must follow the order of the enum.
std::string_view IconOf(const EntityStat& stat) {
    const auto* number = std::get_if<NumberStat>(&stat.Kind);
    return number ? EntryFor(NumberIcons, number->Type, "stat") : "stat_speed";
}

/// A dark caption would drown in its ink.
Color StrokeFor(Color caption) {
    return caption.R + caption.G + caption.B < 1 ? Colors::Paper : Colors::Ink;
}

} // namespace

StatPanel::StatPanel(Node& node, const Toolkit& kit)
    : Component(node),
      _kit(kit),
      _statName(UiKit(kit).Text(node, "Name", Place::Strip(StretchAnchor::TopStretch, -4, 26, 8), {}, NameStyle)),
      _icon(UiKit(kit).Icon(node, "Icon", Place::Around(Anchor::LeftBottom, {25, 22}, {34, 34}))),
      _statValue(
          UiKit(kit).Text(node, "Value", Place::Fill(44, 7, 14, 30), {}, TextStyles::Normal.Sized(26).WithMarkup())) {
    node.Add<SplashRenderer>(GlobalColorIndex::Default1, CardShapes::Flat).SetDarkenState(true);
    // Starts at scale zero and inactive, so that the first show grows from nothing.
    node.SetScale(0).SetActive(false);
}

Vec2 StatPanel::GetPosition(int index, int statCount) {
    // Up to three make one row; more make two, with the longer on top.
    const int upperCount = statCount <= 3 ? statCount : (statCount + 1) / 2;
    // With five stats, three are on top. Index 3 then opens the lower row of two, at column 0 -
    // 0.5, so x is -100 and y is -35.
    const bool isUpper = index < upperCount;
    const int rowCount = isUpper ? upperCount : statCount - upperCount;
    const float column =
        static_cast<float>(isUpper ? index : index - upperCount) - static_cast<float>(rowCount - 1) / 2;
    return {column * (rowCount == 3 ? PitchOfThree : PitchOfTwo), isUpper ? RowY : -RowY};
}

void StatPanel::SetEntityStat(const EntityStat& stat, const EntityItemInstance& card, int index, int statCount) {
    _statName.SetText(stat.StatName());
    _statName.SetStyle(NameStyle.Colored(stat.CaptionColor()).With(&TextStyle::Ink, StrokeFor(stat.CaptionColor())));
    _icon.SetSprite(_kit.UiSprites.GetSprite(IconOf(stat)));
    _statValue.SetText(stat.StatValue(card.Level, card.CanLevelUp()));

    _positionTween.Replace(Play(MoveTo(GetNode(), GetPosition(index, statCount), 0.2f, Ease::OutBack)));
    SetState(true);
}

void StatPanel::SetState(bool isShown) {
    if (isShown) {
        _scaleTween.Replace(Play(ScaleTo(GetNode().SetActive(true), 1, 0.3f, Ease::OutBack)));
        return;
    }
    _positionTween.Stop();
    // The node goes inactive only after the shrink. Showing uses the same handle, so it takes the
    // place of a shrink that has not ended, along with its switch-off.
    _scaleTween.Replace(
        Play(Sequence(ScaleTo(GetNode(), 0, 0.1f, Ease::OutExpo), [this] { GetNode().SetActive(false); })));
}

} // namespace vexa
