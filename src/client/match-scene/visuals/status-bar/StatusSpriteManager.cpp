/*
 * Keeps a row of status icons sorted by id, with each icon's index as its slot. Add and Remove
 * change the list first and then slide the icons from the changed index on, so the row stays
 * without gaps. A removed icon leaves the list at once and plays out its exit by itself.
 */
#include "client/match-scene/visuals/status-bar/StatusSpriteManager.h"

#include "client/toolkit/effects/SortingLayerIds.h"
#include "core/GameLog.h"
#include "platform/engine/tween/Tweens.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr float Scale = 0.15625f;
constexpr float SpriteSize = 10.f / 27;
constexpr float Spacing = 1.25f / 27;

constexpr float SlideDuration = 0.5f;
constexpr float SlideOvershoot = 2;
constexpr float LeaveDuration = 0.75f;

// Several ids share a sprite, so icons that look the same can still be separate entries. Ids
// without a case get the power-up sprite.
std::string_view StatusIdToSprite(StatusId id) {
    switch (id) {
        using enum StatusId;
    case VisaRhythm:
    case ArosWind:
    case MarsSpeed:
    case SpeedCrystal:
    case GlobalSpeedup: return "speed_up_status";
    case OspoSlow:
    case ArkFear:
    case DissonanceSlow:
    case PaintSpitterSlow: return "speed_down_status";
    case MarsShield:
    case ShieldCrystal: return "shield_status";
    case DissonanceWeaken: return "power_down_status";
    case FionaHeal: return "heal_up_status";
    case FionaCake: return "cake_status";
    default: return "power_up_status";
    }
}

} // namespace

void StatusSpriteManager::Add(StatusId id) {
    // The first place that keeps the order, in front of any equal id: adding 5 to 2, 5 gives index
    // 1, and the old 5 moves on to index 2.
    const auto place = std::ranges::lower_bound(_icons, id, {}, &Icon::Id);
    const auto index = static_cast<size_t>(place - _icons.begin());

    auto& sprite = _layout.Effects.Spawn<SpriteEffect>(VisualItemType::SpriteEffect, SlotPosition(index), 0,
                                                       &_layout.ParentTransform);
    sprite.SetSprite(StatusIdToSprite(id));
    sprite.SetSortingLayer(SortingLayerIds::HealthBar);
    sprite.SetOrderInLayer(1);
    sprite.SetScale(Scale);
    sprite.PlayNewStatusAnimation();

    // The insertion invalidates `place`, so the slides below go by the index worked out before it.
    _icons.insert(place, {id, &sprite});
    SlideToSlots(index + 1);
}

void StatusSpriteManager::Remove(StatusId id) {
    const auto alike = std::ranges::equal_range(_icons, id, {}, &Icon::Id);
    if (alike.empty()) {
        GameLog::Warning("Could not find StatusId: {}", static_cast<int>(id));
        return;
    }

    const auto last = std::prev(alike.end());
    SpriteEffect& sprite = *last->Sprite;
    // An unfinished slide would otherwise go on moving the icon sideways while it leaves.
    last->Movement.Stop();
    const auto next = _icons.erase(last);
    // Erasing returns the icon that followed, the first one with a gap to close.
    SlideToSlots(static_cast<size_t>(next - _icons.begin()));

    Node& node = sprite.GetNode();
    sprite.PlayRemoveStatusAnimation();
    // Doubling y carries the icon straight away from the bar, on whichever side of it the row
    // lies. The sprite is no longer in _icons, so it has to stop itself at the end.
    sprite.Play(Sequence(MoveYTo(node, 2 * node.Position().y, LeaveDuration, Ease::OutExpo),
                         [&sprite] { sprite.ForceStop(); }));
}

void StatusSpriteManager::Clear() {
    for (Icon& icon : _icons) icon.Sprite.ForceStop();
    _icons.clear();
}

Vec2 StatusSpriteManager::SlotPosition(size_t index) const {
    constexpr float Distance = StatusBarLayout::HealthBarHeight / 2 + SpriteSize / 2 + Spacing;
    // Slot 0 is flush with the bar's left edge. On a width of 1.8 its centre is at about -0.715,
    // and each further slot is about 0.417 to the right.
    const float x = (SpriteSize - _layout.Width) / 2 + static_cast<float>(index) * (SpriteSize + Spacing);
    return {x, Distance * _layout.TowardEntity()};
}

void StatusSpriteManager::SlideToSlots(size_t first) {
    for (size_t index = first; index < _icons.size(); ++index) {
        Icon& icon = _icons[index];
        // An icon has one Movement, so a new slide takes over from the one before and starts where
        // the icon is now.
        icon.Movement.Replace(icon.Sprite->Play(
            MoveXTo(icon.Sprite->GetNode(), SlotPosition(index).x, SlideDuration, Easing::Overshoot(SlideOvershoot))));
    }
}

} // namespace vexa
