/*
 * Calls the player's actions directly and checks what the player is told, what opens and whether
 * the inventory changes. The fixture passes one counting callback to the actions, so Successes
 * shows if an action went through. Refusals come at once as a toast, whereas purchases pass
 * through a confirmation pop-up that ignores taps while it opens. The failure tests set the
 * backend's answer first, then act and wait for the screen to give way.
 */
#include "client/toolkit/buttons/TapGate.h"
#include "tests/client/home-menu/support/MenuDriver.h"

namespace vexa {
namespace {

constexpr ShopItemPointer CoinOffer{PurchaseType::Coin};
// The numbers are the group and the item within it, both counted from zero, so this is the second
// item of the first standard group.
constexpr ShopItemPointer SoldOutOffer{PurchaseType::Standard, 0, 1};
constexpr MarblePointer FriendMarble{MarbleType::Friend};

class PlayerActionsTest : public MenuTest {
protected:
    PlayerActionsTest() { Open(); }

    PlayerActions& Actions() { return Context().Actions; }
    bool IsOn(PopUpCanvas popUp) { return CanvasStateOf(Transition().ContentOf(popUp)).IsOn(); }
    // Checks for the label first, because there may be none below the node, and then whether it is
    // live, so the text of a toast that has gone is not taken for a new one.
    bool ShowsAnyToast() { return Memo.GetNode().GetBelow<Label>() && Memo.GetNode().GetBelow<Label>()->IsLive(); }
    std::string Toast() { return ShowsAnyToast() ? Memo.GetNode().GetBelow<Label>()->Text() : ""; }

    int Successes = 0;
    PlayerActions::OnSuccess Count = [this] { ++Successes; };
};

TEST_F(PlayerActionsTest, ARefusalIsToastedInWordsOfItsOwnAndChangesNothing) {
    const struct {
        const char* name;
        std::function<void()> act;
        // The two purchases and the crush from stock are refused with the error sound, the other
        // cases by the toast alone.
        bool sounds;
        const char* said;
    } cases[] = {
        {"sold out", [&] { Actions().PurchaseItem(SoldOutOffer, Count); }, true, "You have it already."},
        {"too dear", [&] { Actions().PurchaseAndCrushMarble(FriendMarble, MarblePurchaseCount::Single, Count); }, true,
         "You cannot afford that yet."},
        {"no stock", [&] { Actions().CrushStockMarble(FriendMarble, Count); }, true,
         "You have no marbles of this kind left."},
        {"claimed", [&] { Actions().OpenPassRoadElement(VexaPassCol::Free, 0, Count); }, false,
         "You have claimed this reward already."},
        {"no such step", [&] { Actions().OpenTrophyRewardElement(99, Count); }, false, "That is no longer there."},
        {"no such gift", [&] { Actions().OpenGift({.UniqueGiftNum = 404}, Count); }, false,
         "This gift has been opened already."},
        {"top level", [&] { Actions().SetEntityUpgradeConfirmationDisplay(EIT::t_Bayu, Count); }, false,
         "This card is at its highest level."},
        {"not owned", [&] { Actions().SetEntityUpgradeConfirmationDisplayFromTeamCanvas(EIT::t_Ark); }, false,
         "You do not have this card yet."},
    };

    // A copy taken before any case runs, so a change made by any one of the refusals shows up in
    // the comparison at the end.
    const Inventory before = Data().Inventory;
    for (const auto& [name, act, sounds, said] : cases) {
        SCOPED_TRACE(name);
        // The toast and the sound of the last case have to be gone, or they could pass for those
        // of the next. It is an assertion that ends the test, since later cases would mean
        // nothing.
        ASSERT_TRUE(RunUntil([this] { return !ShowsAnyToast() && !IsPlaying(ClipType::Error); }));
        act();
        EXPECT_EQ(Toast(), said);
        EXPECT_EQ(IsPlaying(ClipType::Error), sounds);
        EXPECT_FALSE(IsOn(PopUpCanvas::PurchaseConfirmation));
        EXPECT_FALSE(Transition().IsMoving());
    }
    EXPECT_EQ(Successes, 0);
    EXPECT_TRUE(before == Data().Inventory);
}

TEST_F(PlayerActionsTest, APurchaseIsCheckedAgainWhenItIsConfirmed) {
    Actions().PurchaseItem(CoinOffer, Count);
    Run(TapGate::ShutTime);
    Visit("PurchaseConfirmation/Confirm");
    EXPECT_EQ(Successes, 1);

    Actions().PurchaseItem(CoinOffer, Count);
    Run(TapGate::ShutTime);
    // The gems go while the pop-up is already open. The offer could be paid when it was asked for,
    // so a check made just at that point would let the purchase through.
    Data().Inventory.SubtractCurrency({CurrencyType::Gem, 970});
    Visit("PurchaseConfirmation/Confirm");
    EXPECT_EQ(Successes, 1);
    EXPECT_TRUE(ShowsAnyToast());
    // The 500 coins at the start and 50 from the one purchase that succeeded. A second success
    // would show as 600.
    EXPECT_EQ(Data().Inventory.Balance(CurrencyType::Coin), 550);
}

TEST_F(PlayerActionsTest, ACrushThatFailsReturnsToTheMarbleShopAndSaysWhetherItStillGoes) {
    const struct {
        const char* name;
        RunInventoryActionsResult answer;
        const char* said;
    } cases[] = {
        // The queue keeps what a failed call carried, and sends it again: trying again would pay twice.
        {"call failed",
         {{DorvoError::FunctionResultContentIsNull}},
         "Saved. It goes through once the game reaches its services."},
        // The backend has had the batch and left the crush out: nothing waits.
        {"left out", {}, "That did not work. Try again later."},
    };
    Visit("MarbleTab");
    for (const auto& [name, answer, said] : cases) {
        SCOPED_TRACE(name);
        World.Backend.Always<RunInventoryActionsRequest>(answer);
        // Without these points the purchase would be refused as too dear and never reach the
        // confirmation.
        Data().Inventory.ProcessContent(Content::Currency(CurrencyType::FriendPoint, 1'000));
        Actions().PurchaseAndCrushMarble(FriendMarble, MarblePurchaseCount::Single, Count);
        // A pop-up takes no tap while it opens.
        Tap("PurchaseConfirmation/Confirm");
        // The tap above came too early and must leave the pop-up open. The second one, after the
        // shut time, counts.
        EXPECT_TRUE(IsOn(PopUpCanvas::PurchaseConfirmation));
        Run(TapGate::ShutTime);
        Tap("PurchaseConfirmation/Confirm");
        // The crush screen opens on the tap, before the backend's answer is known, which is why a
        // failure has to lead back out of it.
        EXPECT_EQ(Transition().Target(), CanvasHolder(TopCanvas::CrushMarbleAnimationDisplay));

        EXPECT_TRUE(RunUntil([this] { return Transition().Target() == CanvasHolder(MainCanvas::MarbleShop); }, 60));
        EXPECT_EQ(Toast(), said);
        // Neither failure may report success, even where the action is saved to be sent again.
        EXPECT_EQ(Successes, 0);
        Run(4);
    }
}

TEST_F(PlayerActionsTest, AFriendActionThatFailsStillEndsTheLoadScreen) {
    World.Backend.Always<ManageFriendsRequest>({{DorvoError::FunctionResultContentIsNull}});
    Actions().ManageFriend(ManageFriendType::Send, "stranger");
    EXPECT_TRUE(IsOn(PopUpCanvas::LoadScreen));

    // RunUntil gives up at its limit and returns false, so a load screen that never closes fails
    // the test and does not hang it.
    EXPECT_TRUE(RunUntil([this] { return !IsOn(PopUpCanvas::LoadScreen); }, 60));
    EXPECT_TRUE(ShowsAnyToast());
}

} // namespace
} // namespace vexa
