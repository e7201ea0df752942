/*
 * Finds a sound's name and asset address in one table, and works out its volume category from its
 * position in the enum. Table and enum are tied by order alone, so a new sound needs an entry at
 * the same place in both. `AudioAssets` loads by the address and routes by the category, while the
 * name serves error messages.
 */
#include "client/toolkit/sounds/ClipType.h"

#include "client/toolkit/EnumTable.h"

namespace vexa {
namespace {

// Nothing compares `Name` with the enumerator, so two swapped rows would still compile, and each
// of the two types would play the other's sound. The address cannot be derived from the name
// either: `Landing` has `landing_0`, `Jumping` has `jump_1` and `MenuTheme` has `menu_music`.
constexpr struct {
    std::string_view Name;
    std::string_view Address;
} Clips[] = {
    {"Click", "ui_click"},
    {"Open", "ui_open"},
    {"Close", "ui_close"},
    {"CardChange", "ui_card_change"},
    {"Error", "ui_error"},
    {"Swipe", "ui_swipe"},
    {"Switch", "ui_switch"},
    {"Unlock", "ui_unlock"},
    {"PlayGame", "play_game"},
    {"MatchPending", "match_pending"},
    {"MatchFound", "match_found"},
    {"IncrementCoin", "increment_coin"},
    {"IncrementGem", "increment_gem"},
    {"IncrementPoint", "increment_point"},
    {"IncrementTrophy", "increment_trophy"},
    {"CollectCoin", "collect_coin"},
    {"CollectGem", "collect_gem"},
    {"CollectNewEntity", "collect_new_entity"},
    {"CollectSkin", "collect_skin"},
    {"CollectEntityPoint", "collect_entity_point"},
    {"CollectPass", "collect_pass"},
    {"CollectProfilePicture", "collect_profile_picture"},
    {"CollectMarble", "collect_marble"},
    {"Jingle_Victory", "jingle_victory"},
    {"Jingle_Defeat", "jingle_defeat"},
    {"Text_Whoosh", "text_whoosh"},
    {"Text_Land", "text_land"},
    {"RumbleLoop", "rumble_loop"},
    {"RumbleStop", "rumble_stop"},
    {"EntityActivate", "entity_activate"},
    {"EntityDeath", "entity_death"},
    {"Explosion", "explosion"},
    {"Landing", "landing_0"},
    {"Jumping", "jump_1"},
    {"Status_Generic_Buff", "status_generic_buff"},
    {"Status_Generic_Debuff", "status_generic_debuff"},
    {"Status_Heal", "status_heal"},
    {"PlaceItem", "place_item"},
    {"TargetFound", "target_found"},
    {"Charge_Low", "charge_low"},
    {"Hit", "hit"},
    {"Nexus_Hit", "nexus_hit"},
    {"Nexus_Charge", "nexus_charge"},
    {"Nexus_Charge_Blast", "nexus_charge_blast"},
    {"Nexus_Death", "nexus_death"},
    {"Visa_Wave", "visa_wave"},
    {"Ark_Spawn", "ark_spawn"},
    {"Ospo_Paint", "ospo_paint"},
    {"Ospo_Fire", "ospo_fire"},
    {"Ospo_Poof", "ospo_poof"},
    {"Ospo_Fire_Ball_Hit", "ospo_fire_ball_hit"},
    {"Aros_Wind_Blast", "aros_wind_blast"},
    {"Aros_Wind_Line", "aros_wind_line"},
    {"Jade_Kick", "jade_kick"},
    {"Jade_Ball_Hit", "jade_ball_hit"},
    {"Flikk_Card_Throw", "flikk_card_throw"},
    {"Flikk_Card_Hit", "flikk_card_hit"},
    {"Duke_Increment_0", "duke_increment_0"},
    {"Duke_Increment_1", "duke_increment_1"},
    {"Duke_Increment_2", "duke_increment_2"},
    {"Duke_Increment_3", "duke_increment_3"},
    {"Fiona_Cake_Spawn", "fiona_cake_spawn"},
    {"Fiona_Eat_Cake", "fiona_eat_cake"},
    {"Ivan_Slam", "ivan_slam"},
    {"PaintSpitter_Shoot_Paint", "paintspitter_shoot_paint"},
    {"PaintSpitter_Paint_Hit", "paintspitter_paint_hit"},
    {"BigMage_MagicCircle", "big_mage_magic_circle"},
    {"TwinCannon_Shoot", "twincannon_shoot"},
    {"TwinCannon_Hit", "twincannon_hit"},
    {"BananaFarm_Spawn", "bananafarm_spawn"},
    {"Meteor_Start", "meteor_start"},
    {"Beam_Beam", "beam_beam"},
    {"Dissonance", "dissonance"},
    {"Crystal_Boosted", "crystal_boosted"},
    {"Crystal_Break_Normal", "crystal_break_normal"},
    {"Crystal_Break_Boosted", "crystal_break_boosted"},
    {"Crystal_Break_Failed", "crystal_break_failed"},
    {"Crystal_Idle", "crystal_idle"},
    {"Crystal_Touch_Ground", "crystal_touch_ground"},
    {"MenuTheme", "menu_music"},
};
// Catches a missing or surplus row, but not a wrong order. With one row too few, the last type
// would index past the end.
static_assert(std::size(Clips) == SoundCount);

} // namespace

// The view points to a string literal, so it stays valid for as long as the program runs.
std::string_view ToString(ClipType ct) {
    return EntryFor(Clips, ct, "ct").Name;
}

std::string_view ClipTypeToFileName(ClipType ct) {
    return EntryFor(Clips, ct, "ct").Address;
}

// Compares positions, so the section a sound is listed in decides which volume it obeys:
// `Text_Land`, the last before `RumbleLoop`, follows `Ui`, and `Crystal_Touch_Ground`, the last
// before `MenuTheme`, follows `Game`.
SoundCategory ClipTypeToSoundCategory(ClipType ct) {
    if (ct < ClipType::RumbleLoop) return SoundCategory::Ui;
    // A second music track listed before `MenuTheme` would count as `Game`.
    return ct < ClipType::MenuTheme ? SoundCategory::Game : SoundCategory::Music;
}

} // namespace vexa
