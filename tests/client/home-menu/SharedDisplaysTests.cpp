/*
 * Checks the displays that several menu screens share: reward slots, cards, prices, the large
 * figure and the figures' drawings. They are built on a bare toolkit driver without the menu,
 * filled with a value and read back through their labels, graphics and bounds. Some are laid out
 * on a grid for one saved picture. The last test goes through the card data itself and measures
 * each figure's mesh.
 */
#include "client/home-menu/displays/ContentDisplayHelper.h"
#include "client/home-menu/displays/EntityItemDisplayHelper.h"
#include "client/home-menu/displays/FullBodyEntityDisplay.h"
#include "client/home-menu/displays/PriceDisplay.h"
#include "client/home-menu/displays/TeamMemberCardDisplay.h"
#include "client/toolkit/buttons/CanvasStateBroadcaster.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "platform/engine/skeleton/SkeletonPlayer.h"
#include "shared/records/EntityItemInstance.h"
#include "tests/client/toolkit/support/ToolkitDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace vexa {
namespace {

class SharedDisplays : public testing::Test {
protected:
    SharedDisplays() {
        // Sits on the background canvas, so that it is drawn behind whatever a test puts on the
        // screen.
        Put<RawImage>(ui.Screen(driver.Root(), "Sky", CanvasOrder::Background).GetNode(), "Blue", Place::Fill(),
                      Colors::Blue);
    }

    /// The next free place of a grid, so that a test's cases make one picture.
    Place NextCell(Vec2 size) {
        // Four cells make a row, and each call uses one up. The sixth call gets cell 5, which is
        // column 1 of row 1, at x 242.5 and y -275.
        const int cell = cells++;
        return Place::Around(Anchor::LeftTop, {87.5f + 155 * (cell % 4), -100 - 175 * (cell / 4)}, size);
    }

    static std::string TextOf(const Node& node, std::string_view label) {
        // Neither lookup is checked, so the node must have a label at that path.
        return node.Find(label)->Get<Label>()->Text();
    }

    // Members are set up in the order they are declared, and each of the next ones needs those
    // before it: the kit comes from the driver, the UI kit from the kit and the screen from both.
    // Moving a line would use something not yet built.
    ToolkitDriver driver{{.Width = 960, .Height = 1707}};
    Toolkit& kit = driver.Kit;
    const UiKit ui{kit};
    Node& screen = ui.Screen(driver.Root(), "Screen").GetNode();
    int cells = 0;
};

TEST_F(SharedDisplays, ASlotShowsOnePictureAndATitleForAnyReward) {
    const ContentSlot slot = ContentSlot::Build(screen, kit, Place::Center({}, {100, 100}), Place::Fill());
    const struct {
        Content content;
        // The one graphic that should be on, or null where the reward has no picture.
        const Graphic* picture;
        const char* title;
    } cases[] = {
        {Content::NewEntityItem(EIT::t_Visa), &slot.Card, "Visa-NEW!"},
        {Content::Skin(EIT::t_Ivan, 2), &slot.Splash, "Ivan skin"},
        {Content::EntityItemPoints(EIT::s_Beam, 25), &slot.Card, "25 Beam Pts"},
        {Content::Pass(1), nullptr, "Pass Ticket"},
        {Content::ProfilePicture(uint16_t{3}), &slot.Splash, "Icon"},
        {Content::Currency(CurrencyType::Gem, 300), &slot.Image, "300 Gems"},
    };
    for (const auto& [content, picture, title] : cases) {
        // The same slot is filled again for each case, so whatever the last content switched on
        // must be switched off here.
        ContentDisplayHelper::DisplayContent(kit, content, slot);
        EXPECT_EQ(slot.Title.Text(), title);
        for (const Graphic* graphic : std::array<const Graphic*, 3>{&slot.Splash, &slot.Image, &slot.Card})
            EXPECT_EQ(graphic->IsEnabled(), graphic == picture) << title;
    }
    // Relies on the gems being the last case, since the slot still holds their picture.
    EXPECT_EQ(slot.Image.GetSprite(), kit.Headshots.GetCurrencySprite(CurrencyType::Gem, 3));
}

TEST_F(SharedDisplays, CardsAndPricesReadRight) {
    // Levels are stored from zero and shown from one. Points are stored as a total and shown less
    // what earlier levels took: the first level needs 10, so 45 points at the second read 35 of
    // 20, and may exceed the need. The highest level shows "MAX" whatever the total.
    const struct {
        EntityItemInstance card;
        const char *level, *points;
    } cards[] = {
        {{EIT::t_Yurra, 0, 3}, "1", "3/10"},
        {{EIT::c_Heal, 1, 45}, "2", "35/20"},
        {{EIT::b_BigMage, 8, 1400}, "9", "470/500"},
        {{EIT::t_Ark, 9, 1500}, "10", "MAX"},
    };
    for (const auto& [card, level, points] : cards) {
        auto& display = Put<TeamMemberCardDisplay>(screen, "Card", NextCell(TeamMemberCardDisplay::Size), kit);
        display.SetBasicDisplay(card);
        EXPECT_EQ(TextOf(display.GetNode(), "Level/Number"), level);
        EXPECT_EQ(TextOf(display.GetNode(), "Points"), points);
    }

    // A price of zero reads as a word, and friend points carry their own prefix, while coins and
    // gems show the bare number.
    const std::pair<Cost, const char*> prices[] = {{{CurrencyType::Gem, 0}, "FREE"},
                                                   {{CurrencyType::Coin, 120}, "120"},
                                                   {{CurrencyType::Gem, 100'000}, "100000"},
                                                   {{CurrencyType::FriendPoint, 50}, "FP 50"}};
    for (const auto& [cost, text] : prices) {
        auto& price = Put<PriceDisplay>(screen, "Price", NextCell(PriceDisplay::Size), kit);
        price.SetDisplay(cost);
        EXPECT_EQ(price.Text(), text);
    }

    // One of each kind of preview. Nothing is asserted about them, so a wrong look shows up just
    // in the saved picture.
    for (const EIT eit : {EIT::t_Ivan, EIT::m_RipeBanana, EIT::c_Power, EIT::b_TwinCannon}) {
        Node& box = ui.Well(screen, "Box", NextCell({150, 170})).GetNode();
        EntityItemDisplayHelper::SetInGamePreviewDisplay(kit, eit, 0, InGamePreviewView::Build(box));
    }
    EntityItemDisplayHelper::SetMainDisplay(kit, EIT::s_Meteor, 0, MainEntityView::Build(screen, {0, -280}));
    driver.SavePicture("menu-shared-displays");
}

TEST_F(SharedDisplays, ARewardCardCountsItsPointsUpAndLeaves) {
    auto& card = Put<TeamMemberCardDisplay>(screen, "Card", NextCell(TeamMemberCardDisplay::Size), kit);
    card.SetRewardModeDisplay({EIT::t_Yurra, 1, 20}, {320, 500});
    card.AnimatedReceivedPoints(3, 10, 1, 20);
    for (int i = 0; i < 70; ++i) {
        // A new punch in each step interrupts the one before. If they added up, the face would not
        // be back at 1.2 times its width of 135 after the short rest below.
        card.PunchRewardScale();
        driver.Step();
    }
    driver.Run(0.2);
    // The card holds 20 points at the second level, and the first level took 10 of them.
    EXPECT_EQ(TextOf(card.GetNode(), "Points"), "10/20");
    EXPECT_NEAR(driver.Find("Card/Face").WorldBounds().Size().x, 135 * 1.2f, 0.01f);

    card.DisableAfterDelay(0.5f);
    // Long enough for the half second of delay and for the card to leave.
    driver.Run(1.1);
    EXPECT_FALSE(card.IsShown());
}

TEST_F(SharedDisplays, TheFigureTravelsWithTheCanvasThatItFollows) {
    auto& canvas = screen.Add<CanvasStateBroadcaster>();
    canvas.BroadcastCanvasState(true);
    auto& figure = driver.Root().AddChild("Hero").Add<FullBodyEntityDisplay>(kit);
    figure.SetEntityDisplay(EIT::t_Yurra, 0);
    figure.SetTargetCanvasStateBroadcaster(&canvas);

    canvas.SetOffset({-100, 0});
    EXPECT_FLOAT_EQ(driver.Find("Hero/Body").WorldPosition().x, 220);
    canvas.BroadcastCanvasState(false);
    EXPECT_FALSE(driver.IsShown("Hero/Body"));
    canvas.BroadcastCanvasState(true);

    // Null ends the following. The offset is then reset and the canvas switched off, yet the
    // figure stays at 220, where the offset of -100 had put it.
    figure.SetTargetCanvasStateBroadcaster(nullptr);
    canvas.SetOffset({});
    canvas.BroadcastCanvasState(false);
    EXPECT_FLOAT_EQ(driver.Find("Hero/Body").WorldPosition().x, 220);
}

/// The lowest and the highest point that a figure draws as it was drawn, in the units of its node. The parts are
/// trimmed to what they draw, give or take a couple of baked pixels.
std::pair<float, float> Heights(std::shared_ptr<const SkeletonData> skeleton, std::string_view skin) {
    SkeletonPlayer player;
    player.SetSkeleton(std::move(skeleton), skin);
    Mesh mesh;
    // The player is never advanced, so the mesh has the pose in which the skeleton starts. It must
    // hold at least one vertex, because minmax has no result for an empty range.
    player.AddTo(mesh);
    const auto [low, high] =
        std::ranges::minmax(mesh.Vertices, {}, [](const Vertex& vertex) { return vertex.Position.y; });
    return {low.Position.y, high.Position.y};
}

TEST_F(SharedDisplays, EveryFigureStandsOnItsGroundAtAboutTheSizeOfTheRest) {
    using testing::AllOf, testing::Ge, testing::Le;
    // Walks the ids as plain numbers, so each value from the first card to the last must be a card
    // with at least one skin. Further skins are not measured.
    for (int id = static_cast<int>(FirstCard); id <= static_cast<int>(LastCard); ++id) {
        const EntityDisplayData& card = EntityDisplayData::GetData(static_cast<EIT>(id));
        const SkinData& look = card.Skins.front();
        SCOPED_TRACE(card.DisplayName);

        // The menu moves and scales a large figure by its card's numbers, which its skeleton's root undoes.
        if (const auto& full = look.FullSkeletonData) {
            const auto [feet, top] = Heights(look.FullSkeletonAsset(kit), full->SkeletonSkinName);
            // Scaling comes before moving. With a scale of 0.5 and feet at -100, for example, the
            // offset has to be 50 above the ground line.
            EXPECT_NEAR(full->Offset.y + full->Scale * feet, MainEntityView::FeetY, 2.5);
            EXPECT_THAT(full->Scale * (top - feet), AllOf(Ge(420), Le(600)));
        }
        // The match stands a small figure with its feet on the node and turns it about a point half a unit up.
        if (const auto* mini = std::get_if<MiniSkeletonPreview>(&look.PreviewData)) {
            const auto [feet, top] = Heights(mini->MiniSkeletonAsset(kit), mini->SkeletonSkinName);
            EXPECT_NEAR(feet, 0, 2.5);
            // The height is taken as drawn, with no scale from the card's data.
            EXPECT_THAT(top - feet, AllOf(Ge(110), Le(180)));
        }
    }
}

} // namespace
} // namespace vexa
