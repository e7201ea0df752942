/*
 * Holds the display record of each card: name, description, skins, stats and previews.
 * BuildRecords writes the fixed part as one table, with helpers that make the skins for each class
 * of card, then fills in the rest from CardStats and PreviewScenarios. GetData builds the table on
 * its first call and looks records up by position, so the table must follow the order of EIT. The
 * elixir cost is not stored in a record; ElixirCost asks the simulation for it on each call.
 */
#include "client/toolkit/display/EntityDisplayData.h"

#include "client/toolkit/EnumTable.h"
#include "client/toolkit/display/CardStats.h"
#include "client/toolkit/display/PreviewScenarios.h"
#include "client/toolkit/helpers/F64Extensions.h"
#include "simulation/teams/EntityElixirCosts.h"

#include <fmt/core.h>

namespace vexa {
namespace {

using Skins = std::vector<SkinData>;

/// The first `count` editions of one look; they differ only in name.
Skins Editions(int count, std::string_view name, SkinData look) {
    // The callers pass a count of 2 or 3, and 3 is the limit: a larger count needs another prefix
    // here first.
    constexpr std::string_view Prefixes[] = {"Default", "Alpha", "Beta"};

    Skins skins;
    for (int i = 0; i < count; ++i) {
        // look is this function's own copy, so it can be renamed on each pass and then copied into
        // the list. A count of 2 with "Crystal" gives "Default Crystal" and "Alpha Crystal".
        look.SkinName = fmt::format("{} {}", Prefixes[i], name);
        skins.push_back(look);
    }
    return skins;
}

// The offset and scale go only to the full skeleton; the mini preview has a fixed 1.3f. The three
// editions share the headshot, skeleton and preview. The name also forms the skeleton's address
// through SkinAddress, so changing its spelling changes which asset is asked for.
Skins TravelerSkins(std::string_view name, const char* headshot, const char* miniSkin, Vec2 offset, float scale) {
    return Editions(3, name,
                    {.HeadshotAddress = headshot,
                     .FullSkeletonData = FullSkeletonData{EntityDisplayData::SkinAddress(name), offset, scale},
                     .PreviewData = MiniSkeletonPreview{EntityDisplayData::MiniTravelersAddress, miniSkin, 1.3f}});
}

// Crystals set no full skeleton, so that field keeps its default. The sprite and the icon together
// make up the preview.
Skins CrystalSkins(const char* headshot, const char* sprite, const char* icon) {
    return Editions(2, "Crystal",
                    {.HeadshotAddress = headshot, .PreviewData = DoubleImagePreview::CrystalPreview(sprite, icon)});
}

Skins MinionSkins(std::string_view name, const char* headshot, const char* miniSkin) {
    // The minions share the one address MiniMinionsAddress, and miniSkin tells them apart.
    return Editions(3, name,
                    {.HeadshotAddress = headshot,
                     .PreviewData = MiniSkeletonPreview{EntityDisplayData::MiniMinionsAddress, miniSkin, 0.8f}});
}

Skins SpellSkins(std::string_view name, const char* headshot) {
    // Spells set neither a full skeleton nor preview data, so code that shows a spell's skin has
    // to allow for both being unset.
    Skins skins = Editions(2, name, {.HeadshotAddress = headshot});
    // Drops the prefix from the first edition only: the skins of Beam are "Beam" and "Alpha Beam".
    // front() needs a non-empty list, which the count of 2 ensures.
    skins.front().SkinName = name;
    return skins;
}

// The count comes from the caller because buildings differ: Twin Cannon has 3 editions, the other
// two have 2.
Skins BuildingSkins(int count, std::string_view name, const char* headshot, const char* sprite) {
    return Editions(count, name, {.HeadshotAddress = headshot, .PreviewData = SingleImagePreview{sprite, 1.5f}});
}

std::vector<EntityDisplayData> BuildRecords() {
    // An entry gives the EIT, class, name, description and skins, and leaves Stats and
    // PreviewEntries to the loop below. A new entry must go at the position of its EIT value, or
    // GetData would return another card's record. Null has a single skin, written out without
    // Editions.
    std::vector<EntityDisplayData> records = {
        {EIT::Null, EntityClass::Traveler, "Null", "Null Entity", {{"EmptySkin", "empty_headshot"}}},
        {EIT::t_Yurra, EntityClass::Traveler, "Yurra",
         "Yurra will gain a power up whenever she lands on the ground (Max 3). She targets all enemies and can reflect "
         "projectiles.",
         TravelerSkins("Yurra", "yurra_default", "yurra", {10, -340}, 1)},
        {EIT::t_Bayu, EntityClass::Traveler, "Bayu",
         "Bayu will place down a trap whenever he jumps off the ground. He can place a maximum of 2 traps while "
         "active.",
         TravelerSkins("Bayu", "bayu_default", "bayu", {20, -250}, 1)},
        {EIT::t_Visa, EntityClass::Traveler, "Visa",
         "Visa emits a sound wave that hits all enemies in a certain range.",
         TravelerSkins("Visa", "visa_default", "visa", {40, -290}, 1.05f)},
        {EIT::t_Ospo, EntityClass::Traveler, "Ospo",
         "Everytime Ospo lands, he has a chance to either buff all nearby allies, slow all nearby enemies, or shoot "
         "fireballs in 8 directions",
         TravelerSkins("Ospo", "ospo_default", "ospo", {-12, -270}, 1.1f)},
        {EIT::t_Ark, EntityClass::Traveler, "Ark",
         "When activated, Ark will slow and remove buffs from all allies and entities on the board.",
         TravelerSkins("Ark", "ark_default", "ark", {0, -270}, 1)},
        {EIT::t_Aros, EntityClass::Traveler, "Aros",
         "As long as Aros doesn't get interrupted, she will emit a gust that follows her path. The wind speeds up her "
         "allies. She will also push any enemies nearby when she lands.",
         TravelerSkins("Aros", "aros_default", "aros", {-10, -300}, 0.95f)},
        {EIT::t_Flikk, EntityClass::Traveler, "Flikk",
         "The first time Flikk lands, he will place a trap that will shoot out cards when activated. Flikk also throws "
         "out 3 cards at a time. If he lands 10 card hits, he dodges all incoming attacks for a duration.",
         TravelerSkins("Flikk", "flikk_default", "flikk", {20, -210}, 0.9f)},
        {EIT::t_Jade, EntityClass::Traveler, "Jade",
         "Jade will store a maximum of 3 jade balls. When she detects a nearby enemy, she will kick one toward their "
         "direction.",
         TravelerSkins("Jade", "jade_default", "jade", {40, -250}, 0.19f)},
        {EIT::t_Mars, EntityClass::Traveler, "Mars",
         "Everytime Mars lands, there is a chance that he will give himself a speed, attack, or shield buff.",
         TravelerSkins("Mars", "mars_default", "mars", {10, -280}, 0.77f)},
        {EIT::t_Fiona, EntityClass::Traveler, "Fiona",
         "Anything she comes in contact with will receive a cake status. Anything that dies with a cake status will "
         "turn into a cake when they die. Cakes will heal allies.",
         TravelerSkins("Fiona", "fiona_default", "fiona", {60, 0}, 0.8f)},
        {EIT::t_Duke, EntityClass::Traveler, "Duke",
         "Once Duke gets hit 5 times in a row, he will emit a large explosion, hitting all nearby enemies.",
         TravelerSkins("Duke", "duke_default", "duke", {0, 40}, 0.8f)},
        {EIT::t_Ivan, EntityClass::Traveler, "Ivan",
         "When Ivan lands, he emits a ground shake around him. All nearby enemies on the ground will take damage and "
         "get knocked back.",
         TravelerSkins("Ivan", "ivan_default", "iven", {-35, -290}, 1)},
        {EIT::c_Explosion, EntityClass::Crystal, "Explosion Crystal",
         "Upon activation, it will emit an explosion that hits enemies. Once boosted, it deals double damage. Crystals "
         "can only be activated by its allies.",
         CrystalSkins("c_explosion_default", "Crystal_Red", "Explosion_Icon")},
        {EIT::c_Heal, EntityClass::Crystal, "Heal Crystal",
         "Upon activation, it will heal the crusher. Once boosted, it heals twice the amount. Crystals can only be "
         "activated by its allies.",
         CrystalSkins("c_heal_default", "Crystal_Green", "Heal_Icon")},
        {EIT::c_Power, EntityClass::Crystal, "Power Boost Crystal",
         "Upon activation, it will buff the attack power of the crusher. Once boosted, it grants double attack boost. "
         "Crystals can only be activated by its allies.",
         CrystalSkins("c_power-boost_default", "Crystal_Blue", "Attack_Boost_Icon")},
        {EIT::c_Speed, EntityClass::Crystal, "Speed Boost Crystal",
         "Upon activation, it will buff the speed of the crusher. Once boosted, it grants double speed boost. Crystals "
         "can only be activated by its allies.",
         CrystalSkins("c_speed-boost_default", "Crystal_Blue", "Speed_Boost_Icon")},
        {EIT::c_Shield, EntityClass::Crystal, "Shield Crystal",
         "Upon activation, it grant a one time shield to the crusher. When boosted, it grants 2 shields. Crystals can "
         "only be activated by its allies.",
         CrystalSkins("c_shield_default", "Crystal_Blue", "Shield_Boost_Icon")},
        {EIT::m_BananaTrooper, EntityClass::Minion, "Banana Troopers",
         "Army of 5 banana troopers. Cannot target anything.",
         MinionSkins("Banana Troopers", "m_bananatrooper_default", "banana_trooper")},
        {EIT::m_RipeBanana, EntityClass::Minion, "Ripe Bananas",
         "Two ripe bananas that target the enemy's nexus when spawned. Can only interact with the nexus.",
         MinionSkins("Ripe Banana", "m_ripebanana_default", "banana_ripe")},
        {EIT::m_PaintSpitter, EntityClass::Minion, "Paint Spitters",
         "Three paint spitters that shoot paint at nearby enemies. The paint will slow down the enemies.",
         MinionSkins("Paint Spitters", "m_paintspitter_default", "paint_spitter")},
        {EIT::s_Beam, EntityClass::Spell, "Beam",
         "Emits a straight beam toward the chosen direction. Deals reduced damage against nexuses",
         SpellSkins("Beam", "s_beam_default")},
        {EIT::s_Meteor, EntityClass::Spell, "Meteor",
         "Summons a meteor that explodes on impact. Deals reduced damage against nexuses",
         SpellSkins("Meteor", "s_meteor_default")},
        {EIT::s_Dissonance, EntityClass::Spell, "Dissonance",
         "Emits a sound wave that stuns, slows, and weakens the hit targets",
         SpellSkins("Dissonance", "s_dissonance_default")},
        {EIT::b_BananaFarm, EntityClass::Building, "Banana Farm",
         "Every few seconds, it summons two banana troopers toward the launched direction.",
         BuildingSkins(2, "Banana Farm", "b_bananafarm_default", "BananaFarm")},
        {EIT::b_TwinCannon, EntityClass::Building, "Twin Cannon",
         "When it detects an enemy, it will shoot two cannon balls vertically",
         BuildingSkins(3, "Twin Cannon", "b_twincannon_default", "TwinCannon")},
        {EIT::b_BigMage, EntityClass::Building, "Big Mage",
         "Once it detects an enemy, it draws a symbol in the air and summons an explosion at the location.",
         BuildingSkins(2, "Big Mage", "b_bigmage_default", "BigMage")},
    };
    // Iterates by reference, since filling a copy would lose the results. The stats follow the
    // record's own EntityType, so Null ends up with an empty list.
    for (EntityDisplayData& record : records) {
        record.Stats = CardStats(record.EntityType);
        record.PreviewEntries = PreviewScenarios(record.EntityType);
    }
    return records;
}

} // namespace

const EntityDisplayData& EntityDisplayData::GetData(EIT eit) {
    // A function-local static is built once, on the first call, even if several threads arrive
    // together. The vector is const from then on, so returned references stay valid until static
    // objects are destroyed at program exit.
    static const std::vector<EntityDisplayData> Records = BuildRecords();
    return EntryFor(Records, eit, "eit");
}

std::string EntityDisplayData::SkinAddress(std::string_view name) {
    // "Yurra" gives "Skel_Full_Yurra_Default"; the name goes in as it stands, with its case kept.
    return fmt::format("Skel_Full_{}_Default", name);
}

int EntityDisplayData::ElixirCost() const {
    // The cast cuts off a fraction instead of rounding: a cost of 3.5 would give 3.
    return static_cast<int>(ToFloat(EntityElixirCosts::GetElixirCost(EntityType)));
}

} // namespace vexa
