/*
 * Checks that the kit's lookups lead to the expected sprites, how start-up copes with absent
 * assets, and which skeletons a holder keeps. Sprites are compared by name, or by address where
 * names are the same. Errors are collected by a CapturedLog, which has to exist before the driver
 * that may log them. The start-up cases work on copies of the asset folder, and the holder cases
 * watch lifetimes through weak pointers.
 */
#include "client/toolkit/AssetInitializer.h"
#include "core/Errors.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/assets/BakedAtlas.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/skeleton/SkeletonData.h"
#include "tests/client/toolkit/support/ToolkitDriver.h"
#include "tests/core/CapturedLog.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The names of the sprites that `get` gives for the first `count` values of an enumeration.
template <class Enum>
std::string Names(int count, const auto& get) {
    // Joins the names with single spaces, so one string pins both the sprites and their order. The
    // values are cast from 0 up to count - 1; a value added to an enumeration is not covered until
    // its caller raises the count.
    std::string names;
    for (int i = 0; i < count; ++i) names += (i > 0 ? " " : "") + get(static_cast<Enum>(i)).Name;
    return names;
}

TEST(Catalogues, EveryAddressAndKeyResolves) {
    // Made before the driver so that errors logged during start-up are caught too.
    const CapturedLog log;
    ToolkitDriver game;
    const Toolkit& kit = game.Kit;
    const UiSprites& icons = kit.UiSprites;
    EXPECT_THAT(log.Errors, IsEmpty()) << "a clip, a palette or the mixer did not load";

    EXPECT_EQ(Names<CurrencyUiType>(2, [&](auto type) { return icons.GetCurrencyUiSprite(type); }), "coin gem");
    EXPECT_EQ(Names<RankingUiType>(5, [&](auto type) { return icons.GetRankingUiSprite(type); }),
              "rank_bronze rank_silver rank_gold rank_champion rank_legendary");
    EXPECT_EQ(Names<PassStateUiType>(3, [&](auto type) { return icons.GetPassStateUiSprite(type); }),
              "pass_lock empty_clear pass_check");
    // The pictures do not follow the order of the values: value 0 shows marble_2, and values 2 and
    // 3 share marble_1.
    EXPECT_EQ(Names<MarbleType>(4, [&](auto type) { return icons.GetMarbleSprite(type); }),
              "marble_2 marble_0 marble_1 marble_1");
    // The cast turns 0 and 1 into false and true, so the free ticket comes first.
    EXPECT_EQ(Names<bool>(2, [&](auto type) { return icons.GetPassTicketUiSprite(type); }),
              "pass_ticket_free pass_ticket_prem");
    EXPECT_EQ(Names<EntityClass>(5, [&](auto type) { return icons.GetEntityClassSprite(type); }),
              "traveler_icon crystal_icon minion_icon spell_icon building_icon");
    EXPECT_EQ(Names<AddonNavigationType>(6, [&](auto type) { return icons.GetAddonNavigationUiSprite(type); }),
              "nav_news nav_gifts nav_match-history nav_ranking nav_friends nav_options");
    EXPECT_NO_THROW(
        (icons.GetLevelIconSprite(), icons.GetEmptySprite(), icons.GetTrophySprite(), icons.GetSprite("elixir_icon")));

    // This lookup returns a pointer, because it can answer null, as the FriendPoint check below
    // shows. Index 3 is past the three coins and gives coin0.
    EXPECT_EQ(Names<int>(4, [&](int i) { return *kit.Headshots.GetCurrencySprite(CurrencyType::Coin, i); }),
              "coin0 coin1 coin2 coin0");
    // Shifted by one to ask for -1 to 6. Both indices outside the six gems, -1 and 6, give gem0.
    EXPECT_EQ(Names<int>(8, [&](int i) { return *kit.Headshots.GetCurrencySprite(CurrencyType::Gem, i - 1); }),
              "gem0 gem0 gem1 gem2 gem3 gem4 gem5 gem0");
    // There are fifteen pictures, and the sixteenth id asked for, 15, gives the same one as id 0.
    EXPECT_EQ(Names<ProfilePictureId>(16, [&](auto id) { return kit.ProfilePictures.GetProfilePicture(id); }),
              "pp_default_diamond pp_default_star pp_default_fire pp_yurra pp_bayu pp_visa pp_ospo pp_ark pp_aros "
              "pp_flikk pp_jade pp_mars pp_fiona pp_duke pp_ivan pp_default_diamond");
    EXPECT_EQ(Names<SplashArtType>(5, [&](auto type) { return kit.SplashArt.GetSplashArt(type); }),
              "default vexa_pass special_marble_splash friendly_marble_splash duke_pickup_splash");

    // Only the lengths of the shader arrays are checked, not the colours. The slot is put into the
    // name, so Base is looked up as BaseColors here and as BaseGaugeColors in the next loop.
    const Graphics& graphics = game.GetEngine().GetGraphics();
    for (const char* slot : {"Glare", "Base", "Shade", "Outline"}) {
        EXPECT_EQ(graphics.GlobalArray(fmt::format("{}Colors", slot)).size(), 12u) << slot;
    }
    for (const char* slot : {"Base", "PrimaryFill", "SecondaryFill", "Outline", "Divider"}) {
        EXPECT_EQ(graphics.GlobalArray(fmt::format("{}GaugeColors", slot)).size(), 2u) << slot;
    }

    // Bad requests end in different ways: an unknown name and a value past the enumeration throw,
    // while a currency without pictures gives null and logs.
    EXPECT_THROW(icons.GetSprite("no such icon"), std::out_of_range);
    EXPECT_THROW(icons.GetMarbleSprite(static_cast<MarbleType>(4)), ArgumentOutOfRange);
    EXPECT_EQ(kit.Headshots.GetCurrencySprite(CurrencyType::FriendPoint, 0), nullptr);
    // An exact match, so none of the lookups above may have logged anything either.
    EXPECT_THAT(log.Errors, ElementsAre("CurrencyType is not Coin or Gem"));
}

TEST(Catalogues, OnlyTheMatchsAtlasesMayShareAKey) {
    const BakedAtlas baked{.Pixels = {.Size = {1, 1}}, .Frames = {{.Name = "twin", .Size = {1, 1}}}};
    // Both atlases come from the same baked data, so their sprites share the name twin and can be
    // told apart only by address. The match keeps the one added first, and Headshots refuses the
    // pair.
    const SpriteAtlas first(baked);
    const SpriteAtlas second(baked);

    InGameSprites match;
    match.AddSpriteAtlas(first);
    match.AddSpriteAtlas(second);
    EXPECT_EQ(&match.GetSprite("twin"), &first.Sprites[0]);
    EXPECT_THROW(Headshots().InitializeAtlases(first, second), AssetError);
}

TEST(Catalogues, StartUpFailsWithoutAnAtlasAndGoesOnWithoutAnythingElse) {
    const struct {
        const char* missing;
        bool starts;
        const char* error;
    } cases[] = {
        {"sprites/ProfilePictures.atlas", false, "Failed to load the sprite atlas ProfilePictures"},
        {"palettes/UiColorPaletteCollection.json", true, "Huge error! ShaderColorCollection failed to load"},
        {"sounds/landing_0.clip", true, "Huge error! Failed to load (Landing)"},
        {"audio_mixer.json", true, "Failed to load the AudioMixer"},
    };
    // Copied into a path of its own, since the driver that is asked for the folder is gone at the
    // end of this statement.
    const std::filesystem::path baked = SceneDriver().GetEngine().Settings().AssetDirectory;

    for (const auto& [missing, starts, error] : cases) {
        // A fresh full copy for each case, so the file removed here is missing neither from the
        // real assets nor from the next case.
        const TemporaryFolder assets;
        std::filesystem::copy(baked, assets.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(assets / missing);

        const CapturedLog log;
        if (starts) {
            ToolkitDriver game({.AssetDirectory = assets.Path()});
            // Starting is not enough: the kit must still play a sound. The click is used because
            // the sound case removes only a landing clip.
            EXPECT_TRUE(game.Kit.AudioPlayer.PlaySound(ClipType::Click).IsOccupied()) << missing;
        } else {
            EXPECT_THROW(ToolkitDriver({.AssetDirectory = assets.Path()}), AssetError);
        }
        EXPECT_THAT(log.Errors, ElementsAre(error));
    }
}

TEST(SkeletonHolder, EvictsWhatWasNotAskedForAgainAndSparesWhatIsShown) {
    // Each letter is one request to a holder with room for two. In AABC, B goes although it was
    // asked for later than A, because A was asked for twice. In ABBAC both were asked for twice,
    // and B goes because its last request is the older one.
    const struct {
        const char* requests;
        const char* loaded;
    } cases[] = {
        {"ABC", "BC"},
        {"ABAC", "AC"},
        {"ABBAC", "AC"},
        {"AABC", "AC"},
    };
    const std::map<char, std::string> addresses = {
        {'A', "Skel_Full_Ark_Default"}, {'B', "Skel_Full_Bayu_Default"}, {'C', "Skel_Full_Duke_Default"}};
    SceneDriver driver;

    for (const auto& [requests, loaded] : cases) {
        SkeletonHolder holder(driver.GetEngine().Assets(), 2);
        std::map<char, std::weak_ptr<const SkeletonData>> seen;
        // Only weak pointers are kept, so the test itself keeps no skeleton alive and an expired
        // one has been let go by the holder. The map is sorted, which is why the expected letters
        // are in alphabetical order.
        for (const char name : std::string_view(requests)) seen[name] = holder.GetSkeleton(addresses.at(name));

        std::string alive;
        for (const auto& [name, skeleton] : seen) {
            if (!skeleton.expired()) alive += name;
        }
        EXPECT_EQ(alive, loaded) << requests;
    }

    // With room for one, asking for B pushes A out, but A is still held here. Asking again must
    // return that same object and not load a second copy.
    SkeletonHolder holder(driver.GetEngine().Assets(), 1);
    const auto shown = holder.GetSkeleton(addresses.at('A'));
    holder.GetSkeleton(addresses.at('B'));
    EXPECT_EQ(holder.GetSkeleton(addresses.at('A')), shown);
}

} // namespace
} // namespace vexa
