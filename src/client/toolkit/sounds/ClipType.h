/*
 * Names the sounds in an order that other code computes with. The values index both the table of
 * names and addresses and the array of loaded clips, while `RumbleLoop` and `MenuTheme` mark where
 * the sounds of the match and the music begin. Inserting a sound shifts the number of each one
 * after it.
 */
#pragma once

#include <string_view>

namespace vexa {

/// Every sound of the game.
enum class ClipType {
    // The interface
    Click,
    Open,
    Close,
    CardChange,
    Error,
    Swipe,
    Switch,
    Unlock,
    PlayGame,
    MatchPending,
    MatchFound,
    IncrementCoin,
    IncrementGem,
    IncrementPoint,
    IncrementTrophy,
    CollectCoin,
    CollectGem,
    CollectNewEntity,
    CollectSkin,
    CollectEntityPoint,
    CollectPass,
    CollectProfilePicture,
    CollectMarble,
    Jingle_Victory,
    Jingle_Defeat,
    Text_Whoosh,
    Text_Land,

    // The match
    RumbleLoop,
    RumbleStop,
    EntityActivate,
    EntityDeath,
    Explosion,
    Landing,
    Jumping,
    Status_Generic_Buff,
    Status_Generic_Debuff,
    Status_Heal,
    PlaceItem,
    TargetFound,
    Charge_Low,
    Hit,
    Nexus_Hit,
    Nexus_Charge,
    Nexus_Charge_Blast,
    Nexus_Death,
    Visa_Wave,
    Ark_Spawn,
    Ospo_Paint,
    Ospo_Fire,
    Ospo_Poof,
    Ospo_Fire_Ball_Hit,
    Aros_Wind_Blast,
    Aros_Wind_Line,
    Jade_Kick,
    Jade_Ball_Hit,
    Flikk_Card_Throw,
    Flikk_Card_Hit,
    Duke_Increment_0,
    Duke_Increment_1,
    Duke_Increment_2,
    Duke_Increment_3,
    Fiona_Cake_Spawn,
    Fiona_Eat_Cake,
    Ivan_Slam,
    PaintSpitter_Shoot_Paint,
    PaintSpitter_Paint_Hit,
    BigMage_MagicCircle,
    TwinCannon_Shoot,
    TwinCannon_Hit,
    BananaFarm_Spawn,
    Meteor_Start,
    Beam_Beam,
    Dissonance,
    Crystal_Boosted,
    Crystal_Break_Normal,
    Crystal_Break_Boosted,
    Crystal_Break_Failed,
    Crystal_Idle,
    Crystal_Touch_Ground,

    // Music
    MenuTheme,
};

// The values run from 0 without gaps, so `MenuTheme` at 79 makes 80 sounds. It has to stay last: a
// sound after it would be neither loaded nor given a slot.
inline constexpr int SoundCount = static_cast<int>(ClipType::MenuTheme) + 1;

/// What the player can set a volume for.
enum class SoundCategory { Ui, Game, Music };

std::string_view ToString(ClipType ct);
std::string_view ClipTypeToFileName(ClipType ct);
SoundCategory ClipTypeToSoundCategory(ClipType ct);

} // namespace vexa
