/*
 * Walks through the display data of the cards and resolves what it refers to: headshots,
 * skeletons, previews and scripts. Previews are a variant, and std::visit picks the ResolvePreview
 * overload for the kind a skin holds. A second test writes out the stats of chosen entities as
 * text and compares them with the expected tuning.
 */
#include "client/toolkit/display/EntityDisplayData.h"
#include "core/Errors.h"
#include "platform/engine/skeleton/SkeletonData.h"
#include "tests/client/toolkit/support/ToolkitDriver.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

// Needed although there is nothing to resolve: std::visit must find an overload for each kind the
// variant can hold, and this is the empty one.
void ResolvePreview(Toolkit&, std::monostate) {}

void ResolvePreview(Toolkit& kit, const SingleImagePreview& preview) {
    // The lookup is the whole check; the test fails if it throws.
    preview.SpriteAsset(kit);
}

void ResolvePreview(Toolkit& kit, const DoubleImagePreview& preview) {
    EXPECT_NE(&preview.SpriteAsset(kit), &preview.SecondarySprite(kit));
}

void ResolvePreview(Toolkit& kit, const MiniSkeletonPreview& preview) {
    const SkeletonSkin& skin = preview.MiniSkeletonAsset(kit)->SkinNamed(preview.SkeletonSkinName);
    // Durations are compared exactly, without a tolerance, so the slightest retiming of these
    // animations fails here.
    for (const char* name : {"idle", "hit", "melee_intro", "kick_intro"})
        EXPECT_EQ(skin.AnimationNamed(name).Duration, 1) << name;
    for (const char* name : {"spin", "melee_attack", "kick_attack"})
        EXPECT_EQ(skin.AnimationNamed(name).Duration, 0.267f) << name;
}

TEST(EntityDisplayData, EveryCardHasItsSkinsTheirPicturesAndAPlayableScript) {
    ToolkitDriver game;
    // Steps through the numbers from FirstCard to LastCard, both included, so the cards' values
    // must be consecutive.
    for (int id = static_cast<int>(FirstCard); id <= static_cast<int>(LastCard); ++id) {
        const auto eit = static_cast<EIT>(id);
        const EntityDisplayData& card = EntityDisplayData::GetData(eit);
        SCOPED_TRACE(ToString(eit));
        EXPECT_EQ(card.EntityType, eit);
        EXPECT_EQ(std::ssize(card.Skins), EntityItemTypeToRarityData(eit).SkinCount());

        for (const SkinData& skin : card.Skins) {
            EXPECT_NE(&skin.HeadshotSprite(game.Kit), &game.Kit.Headshots.Empty());
            EXPECT_EQ(skin.HasFullSkeleton(), card.EntityClass == EntityClass::Traveler);
            // Asked of every skin, also where HasFullSkeleton is false, so there too a skeleton
            // with an idle animation must come back.
            skin.FullSkeletonAsset(game.Kit)->SkinNamed("default").AnimationNamed("idle");
            std::visit([&](const auto& preview) { ResolvePreview(game.Kit, preview); }, skin.PreviewData);
        }

        EXPECT_FALSE(card.PreviewEntries.empty());
        for (const auto& [seconds, inputs] : card.PreviewEntries) {
            EXPECT_GT(std::ranges::count(inputs, eit, &PreviewInput::EntityItemType), 0);
            // Finds the first input whose tick is not below the next one's; reaching the end means
            // the ticks strictly rise. Ticks 10, 20, 20 would fail at the second pair.
            EXPECT_EQ(std::ranges::adjacent_find(inputs, std::greater_equal(), &PreviewInput::GameTickIndex),
                      inputs.end());
            // As the ticks rise, the last one stands for all: each input falls before the script
            // ends.
            EXPECT_LT(inputs.back().GameTickIndex, seconds * GameTicksPerSecond);
        }
    }
}

TEST(EntityDisplayData, StatsShowTheKindsTuning) {
    const struct {
        EIT eit;
        const char* stats;
    } cases[] = {
        {EIT::Null, ""},
        {EIT::t_Yurra, "HEALTH 600, POWER 120, SPEED Normal, STANDING TIME 2s, POWER BOOST x1.1, "},
        {EIT::t_Visa, "HEALTH 540, POWER 72, STANDING TIME 4s, COOLDOWN 6, SPEED Normal, "},
        {EIT::t_Ivan, "HEALTH 1440, POWER 89, SPEED Slow, STANDING TIME 4s, "},
        {EIT::c_Explosion, "AREA DAMAGE 240, "},
        {EIT::m_PaintSpitter, "MINION COUNT 3, POWER 12, SPEED Very Slow, STANDING TIME 3s, "},
        {EIT::s_Dissonance, "SPEED NERF 0.5, POWER NERF 0.5, STUN TIME 1, "},
        {EIT::b_BigMage, "HEALTH 480, POWER 120, COOLDOWN 2.5s, "},
    };
    for (const auto& [eit, stats] : cases) {
        // Each stat adds a comma and a space, the last one too, so the expected strings end that
        // way. Null has no stats and gives an empty string, whereas a number without data throws.
        std::string shown;
        for (const EntityStat& stat : EntityDisplayData::GetData(eit).Stats) {
            shown += fmt::format("{} {}, ", stat.StatName(), stat.StatValue(2, false));
        }
        EXPECT_EQ(shown, stats);
    }
    EXPECT_THROW(EntityDisplayData::GetData(static_cast<EIT>(27)), ArgumentOutOfRange);
}

} // namespace
} // namespace vexa
