/*
 * Drives the home screen's add-on panel with taps, drags and key presses, then checks the texts,
 * pictures and stored data that result. PanelDriver adds the panel's moves to GameDriver; a test
 * that needs another player builds a second driver from the first, so that invitations, names and
 * matches pass between the two. Restart shows that a change was really saved, and also fetches
 * what is delivered at login. Two helpers supply stored matches and follow a match to its verdict.
 * The PanelPictures fixture at the end saves pictures of the pages at two screen heights.
 */
#include "client/home-menu/HomeMenuOrchestrator.h"
#include "client/home-menu/shop/ShopGalleryDisplay.h"
#include "client/toolkit/effects/SpineEffect.h"
#include "client/toolkit/renderers/SplashRenderer.h"
#include "platform/engine/canvas/Label.h"
#include "simulation/MatchDigest.h"
#include "tests/client/match-scene/support/HandDriver.h"
#include "tests/client/match-scene/support/LiveEffects.h"
#include "tests/journeys/support/GameDriver.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A player who knows the way around the add-on panel.
class PanelDriver : public GameDriver {
public:
    using GameDriver::GameDriver;

    /// Taps, and waits for the backend and for whatever moves.
    void Choose(std::string_view path) { Choose(Find(path)); }

    // The path overload ends here as well, so both forms leave 0.6 for the tap to take effect.
    // Tests that must see the moment in between, such as the loading spinner, call Tap instead.
    void Choose(const Node& node) {
        Tap(node);
        Run(0.6);
    }

    /// Opens one of the play screen's add-ons.
    void OpenPanel(const std::string& addOn) {
        // The add-on buttons belong to the screen behind the panel, so an open panel has to go
        // before one can be tapped. This also lets a test reopen the panel it is already on.
        ClosePanel();
        if (!IsReachable("AddOns/" + addOn)) Choose("AddOns/More");
        Choose("AddOns/" + addOn);
    }

    void OpenProfile() {
        ClosePanel();
        Choose("UpperBar/Player");
    }

    void ClosePanel() {
        // Without the check, the tap would land on the screen behind when no panel is open.
        if (IsShown("AddonPanel/Panel")) Tap(Vec2(30, 30));
    }

    void Rename(const std::string& name) {
        Choose("Profile/Name");
        // The field is emptied with one Backspace per byte of the driver's own stored name,
        // whatever the field shows. An empty `name` therefore submits an empty field.
        for (size_t i = 0; i < Data().Profile.DisplayName.size(); ++i) PressKey(EditKey::Backspace);
        Type(name);
        PressKey(EditKey::Enter);
    }

    /// The rows that can be seen, in reading order.
    std::vector<Node*> Rows() {
        std::vector<Node*> rows;
        // The pointers returned are borrowed from the node tree. Callers ask for the rows again
        // after each step that may change the page.
        for (const auto& row : Find("AddonPanel/Rows").Children()) {
            if (row->IsActive()) rows.push_back(row.get());
        }
        // World y grows upwards, so negating it puts the highest row first, and x breaks ties from
        // left to right. Rows at (0, 300), (100, 300) and (0, 100) get the keys (-300, 0), (-300,
        // 100) and (-100, 0), and stay in that order.
        std::ranges::sort(rows, {}, [](Node* row) { return std::pair(-row->Position().y, row->Position().x); });
        return rows;
    }

    /// What each row says at `path`.
    std::vector<std::string> Column(std::string_view path) {
        std::vector<std::string> texts;
        for (const Node* row : Rows()) texts.push_back(row->Find(path)->Get<Label>()->Text());
        return texts;
    }

    /// Taps a player in one of the three lists of the friends panel.
    void OpenPlayer(std::string_view tab, const std::string& name) {
        OpenPanel("Friends");
        Choose(tab);
        // Column and Rows share one order, so the index of the name is also the index of its row.
        // A missing name gives an index equal to the row count, and at() then throws instead of
        // tapping the wrong player.
        const auto names = Column("Name");
        Choose(*Rows().at(static_cast<size_t>(std::ranges::find(names, name) - names.begin())));
    }

    void Invite(const std::string& name) {
        OpenPlayer("Tab1", name);
        // Tab0 is a list tab on the friends page but the first action on a player's page, which is
        // Invite for a suggested player.
        Choose("Tab0");
    }

    const Sprite* PictureAt(std::string_view path) { return Find(path).Get<SplashRenderer>()->GetSprite(); }
    std::string Name() { return Data().Profile.DisplayName; }

private:
    bool IsReachable(const std::string& path) {
        // Being shown is not enough: the button's centre must also lie more than 40 below that of
        // More. With More at y 500, a button at 470 is not reachable and one at 440 is.
        return IsShown(path) && Find(path).WorldBounds().Center().y < Find("AddOns/More").WorldBounds().Center().y - 40;
    }
};

// As the history test shows, winner side 0 reads as Victory, 1 as Defeat and 2 as Draw, seen from
// the player.
MatchReplayEntry StoredMatch(std::string enemy, uint8_t winnerSide) {
    MatchReplayEntry match{.WinnerSide = winnerSide, .EnemyDisplayName = std::move(enemy), .EnemyTrophies = 1240};
    for (const TeamMember& member : C::DefaultTeamMembers) match.PlayerTeam.push_back({member.EntityItemType});
    // The middle card, 999, is unknown on purpose. It should give an empty picture in seat 1 and
    // keep the match from being watched, while its neighbours keep their seats.
    for (const EIT card : {EIT::t_Duke, static_cast<EIT>(999), EIT::t_Ark}) match.EnemyTeam.push_back({card});
    return match;
}

/// Plays or watches the match that is about to begin, and gives its digest and its verdict.
std::pair<uint64_t, std::string> SeeMatchThrough(PanelDriver& game, int cardsToLaunch) {
    GameSceneOrchestrator& scene = game.MatchScene();
    // Throws because the next step dereferences the simulation, and a gtest ASSERT cannot be used
    // in a function that returns a value.
    if (!game.RunUntil([&] { return scene.TryGetSimulation(); }, 30)) throw std::runtime_error("No match began");

    const MatchDigest digest(*scene.TryGetSimulation());
    HandDriver hand(game, scene);
    // Passing 0 launches nothing, which is how a replay is watched. Otherwise slots 0, 1 and so on
    // are played once each, as soon as they are ready.
    for (int slot = 0; slot < cardsToLaunch; ++slot) {
        EXPECT_TRUE(game.RunUntil([&] { return hand.IsReady(slot); }, 30));
        hand.Play(slot, {2, 5});
        game.Run(2);
    }
    EXPECT_TRUE(game.RunUntil([&] { return scene.TryGetSimulation()->IsCompleted(); }, 400));
    // The verdict is read from the result page, which needs time to appear after the simulation
    // completes.
    game.Run(8);
    return {digest.Value(), game.TextOf("Result/Verdict")};
}

TEST(Panels, ANewNameAndPictureSurviveARestartAndReachTheOpponent) {
    PanelDriver game;
    PanelDriver rival(game, {});
    const std::string firstName = game.Name();

    game.OpenProfile();
    // An empty name must be refused and leave the old one in place.
    game.Rename("");
    EXPECT_EQ(game.TextOf("Profile/Name"), firstName);
    // The space, the backslash and the plus sign are dropped, while the hyphen, digit and
    // exclamation mark stay.
    game.Rename("Fox \\Fire-7+!");
    EXPECT_EQ(game.TextOf("UpperBar/Name"), "FoxFire-7!");

    game.Choose("Profile/Picture");
    // The last picture in the list is locked, so the tap must leave the list open. The third, at
    // index 2, can be chosen and is the one the rival is expected to see below.
    game.Choose(*game.Rows().back());
    EXPECT_TRUE(game.IsShown("AddonPanel/Pictures")) << "a locked picture was chosen";
    game.Choose(*game.Rows().at(2));
    EXPECT_EQ(game.PictureAt("Profile/Picture"), game.PictureAt("UpperBar/Picture"));

    game.Restart();
    // Both players tap without the wait in Choose, so the second asks for a match right after the
    // first.
    game.Tap("Home/Play");
    rival.Tap("Home/Play");

    ASSERT_TRUE(rival.RunUntil([&] { return rival.IsShown("VersusCard/Enemy"); }, 20));
    EXPECT_EQ(rival.TextOf("VersusCard/Enemy/Name"), "FoxFire-7!");
    EXPECT_EQ(rival.PictureAt("VersusCard/Enemy/Picture"),
              &rival.Kit().ProfilePictures.GetProfilePicture(ProfilePictureId::Fire_Default));
}

TEST(Panels, TwoPlayersRejectAcceptAndRemoveEachOther) {
    PanelDriver host;
    PanelDriver guest(host, {});

    // Requests are delivered at login.
    host.Invite(guest.Name());
    host.Step(10);
    host.SavePicture("invitation-sent");
    ASSERT_EQ(host.TextOf("Toasts/Memo"), "Invitation sent");
    const Rect toast = host.Find("Toasts/Memo/Plate").WorldBounds();
    for (const std::string_view part : {"Empty/Icon", "Empty/Heading", "Empty/Hint"}) {
        const Rect covered = host.Find(part).WorldBounds();
        // The bounds may have their y values in either order, so both rectangles are sorted before
        // comparing. The toast must lie wholly below or wholly above the part: for a part from 500
        // to 540, a toast from 560 to 600 passes and one from 530 to 570 fails.
        const auto [low, high] = std::minmax({covered.Min.y, covered.Max.y});
        EXPECT_TRUE(std::max(toast.Min.y, toast.Max.y) < low || std::min(toast.Min.y, toast.Max.y) > high)
            << "the toast covers " << part;
    }
    guest.Restart();
    guest.OpenPlayer("Tab2", host.Name());
    // On a request's page Tab1 rejects and Tab0 accepts. Afterwards the same names are list tabs
    // again, so Tab2 below returns to the requests.
    guest.Choose("Tab1");
    EXPECT_THAT(guest.Rows(), IsEmpty());
    guest.Choose("Tab2");
    EXPECT_EQ(guest.TextOf("Empty/Heading"), "No requests");

    // A rejected player can be invited again; this second request is the one that gets accepted.
    host.Invite(guest.Name());
    guest.Restart();
    guest.OpenPlayer("Tab2", host.Name());
    guest.Choose("Tab0");
    EXPECT_THAT(guest.Column("Name"), ElementsAre(host.Name()));

    host.Restart();
    host.OpenPlayer("Tab0", guest.Name());
    host.Services().IsOffline = true;
    // Tap is used because the spinner must be caught before the failed call ends.
    host.Tap("Tab0");
    EXPECT_TRUE(host.IsShown("LoadScreen/Spinner"));
    ASSERT_TRUE(host.RunUntil([&] { return !host.IsShown("LoadScreen/Spinner"); }));
    EXPECT_EQ(host.TextOf("Tab0"), "Remove") << "a failed action can be tried again";
    EXPECT_EQ(host.TextOf("Toasts/Memo"), "Lost the connection. Try again.");
    host.SavePicture("toast-offline");

    host.Services().IsOffline = false;
    host.Choose("Tab0");
    EXPECT_THAT(host.Rows(), IsEmpty());
    // The guest logs in again to learn of the removal, which has to empty both players' lists.
    guest.Restart();
    guest.OpenPanel("Friends");
    EXPECT_EQ(guest.TextOf("Empty/Heading"), "No friends yet");
}

TEST(Panels, AProfileThatComesLateFillsInItsOwnScreenOnly) {
    PanelDriver game;
    PanelDriver first(game, {});
    PanelDriver second(game, {});
    const MenuNavigation& navigation = game.Menu().Context().Navigation;

    navigation.PlayerInfoAddonPanel(PanelMode::SuggestionPlayerInfo, first.Data().Profile.EntityId);
    // The page opens before the answer arrives, so it shows a dash and offers no action until
    // then.
    EXPECT_EQ(game.TextOf("Profile/Name"), "-");
    EXPECT_FALSE(game.IsShown("Tab0"));
    game.Run(1);
    EXPECT_EQ(game.TextOf("Profile/Name"), first.Name());
    EXPECT_EQ(game.TextOf("Tab0"), "Invite");

    // The same taps and keys that rename one's own profile must do nothing on another player's
    // page.
    game.Rename("Impostor");
    EXPECT_EQ(game.TextOf("Profile/Name"), first.Name());

    navigation.PlayerInfoAddonPanel(PanelMode::SuggestionPlayerInfo, second.Data().Profile.EntityId);
    // Options opens before the second profile has answered. The late answer must not put its
    // Invite button on a page that has moved on.
    navigation.OptionsAddonPanel();
    game.Run(1);
    EXPECT_FALSE(game.IsShown("Tab0"));
}

TEST(Panels, APageHoldsStillBehindThePanel) {
    PanelDriver game;
    game.Choose("LowerBar/ShopTab");
    const ShopGalleryDisplay& shop = *game.Menu().Context().Screens.Shop;
    const float offset = shop.CurrentOffset();

    game.OpenProfile();
    game.Drag({320, 500}, {320, 800});
    game.Run(1);
    // Exact float equality is intended, since the drag of 300 over the profile must not move the
    // shop at all.
    EXPECT_EQ(shop.CurrentOffset(), offset);
}

TEST(Panels, AGiftIsOpenedOnceAndKept) {
    PanelDriver game;
    const int gems = game.Data().Inventory.Balance(CurrencyType::Gem);

    game.OpenPanel("Gifts");
    ASSERT_THAT(game.Column("Count"), ElementsAre("x100", "x3"));
    game.Choose(*game.Rows().front());
    game.Choose("Tab0");
    // Taking the gift closes the panel. The time that follows lets the amount in the upper bar
    // catch up with the balance.
    EXPECT_FALSE(game.IsShown("AddonPanel/Panel"));
    game.Run(5);
    EXPECT_EQ(game.TextOf("UpperBar/Gems/Amount"), std::to_string(gems + 100));

    game.Restart();
    game.OpenPanel("Gifts");
    // After the restart the opened gift must be gone and its 100 gems counted once, so a balance
    // of 50 reads 150 both before and after.
    EXPECT_THAT(game.Column("Count"), ElementsAre("x3"));
    EXPECT_EQ(game.Data().Inventory.Balance(CurrencyType::Gem), gems + 100);
}

TEST(Panels, EachOptionChangesItsOwnSettingForGood) {
    PanelDriver game;
    // Reads the five live settings as numbers, in the same order as the rows of `options`, so one
    // index serves both. Kit() is looked up on each call, which lets the lambda be used again
    // after the restart.
    const auto settings = [&] {
        const auto volume = [&](SoundCategory category) {
            return int(game.Kit().AudioAssets.GetAudioGroupVolume(category));
        };
        const DragPreferenceManager& aiming = game.Kit().DragPreferenceManager;
        return std::array{volume(SoundCategory::Ui), volume(SoundCategory::Game), volume(SoundCategory::Music),
                          int(aiming.DragTypePreference()), int(aiming.OutcomePreviewPreference())};
    };
    // Names are listed by the number of their setting, so 0 is Off and 3 is Loud.
    const std::vector<std::string> volumes{"Off", "Soft", "Medium", "Loud"};
    const std::pair<std::string, std::vector<std::string>> options[] = {{"UiVolume", volumes},
                                                                        {"GameVolume", volumes},
                                                                        {"MusicVolume", volumes},
                                                                        {"DragType", {"Push", "Pull"}},
                                                                        {"OutcomePreview", {"On", "Off"}}};

    game.OpenPanel("Options");
    auto expected = settings();
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [row, names] = options[i];
        // One tap more than there are values goes through the whole cycle and ends one step past
        // the start. A volume at 3 goes 0, 1, 2, 3, 0, so the final check after the restart
        // compares changed values, not the defaults.
        for (size_t taps = 0; taps <= names.size(); ++taps) {
            game.Choose(row);
            expected[i] = (expected[i] + 1) % std::ssize(names);
            // Comparing all five settings also catches a row that changes a neighbour's value.
            EXPECT_EQ(settings(), expected) << row;
            EXPECT_EQ(game.TextOf(row + "/Value"), names[expected[i]]) << row;
        }
    }

    // Declared before the subscription so that it outlives the callback that writes to it.
    std::vector<std::string> opened;
    const Subscription links =
        game.GetEngine().LinkOpened.Subscribe([&](const std::string& url) { opened.push_back(url); });
    game.Kit().HyperLinker.URLs = {
        {LinkType::DorvoDiscord, "chat"}, {LinkType::DorvoYouTube, "videos"}, {LinkType::DorvoTwitter, "posts"}};
    for (const char* link : {"Discord", "YouTube", "Twitter"}) game.Choose(link);
    EXPECT_THAT(opened, ElementsAre("chat", "videos", "posts"));

    game.Restart();
    EXPECT_EQ(settings(), expected);
}

TEST(Panels, TheAimingOptionsReachTheNextMatch) {
    struct Aim {
        Vec2 Finger;
        std::vector<Vec2> Previews{};
    };
    // Starts a fresh game for each set of options, taps each named option once, and aims the first
    // card at the same launch in training. Any difference between two results therefore comes from
    // the options.
    const auto aimAfter = [](std::initializer_list<std::string_view> options) {
        constexpr Vec2 Launch(1, 2);

        PanelDriver game;
        game.OpenPanel("Options");
        for (const std::string_view option : options) game.Choose(option);
        game.ClosePanel();
        game.Choose("Home/Train");

        HandDriver hand(game, game.MatchScene());
        hand.Aim(0, Launch);
        Aim aim{hand.FingerFor(Launch)};
        // Positions are copied out because the game and its nodes end with this lambda.
        for (const auto* ghost : LiveEffects<SpineEffect>(game.Root()))
            aim.Previews.push_back(ghost->GetNode().Position());
        return aim;
    };

    // The defaults are Push with the preview on, so a single tap on a row switches it to the other
    // value. Pulling must place the finger lower for the same launch, yet the preview must stay
    // within 0.1 of the same spot.
    const Aim pushed = aimAfter({});
    const Aim pulled = aimAfter({"DragType"});
    ASSERT_EQ(pushed.Previews.size(), 1u);
    ASSERT_EQ(pulled.Previews.size(), 1u);
    EXPECT_LT(pulled.Finger.y, pushed.Finger.y);
    EXPECT_LT(glm::distance(pulled.Previews[0], pushed.Previews[0]), 0.1);

    EXPECT_THAT(aimAfter({"OutcomePreview"}).Previews, IsEmpty());
}

TEST(Panels, ANetworkedMatchWatchedFromTheHistoryEndsAsItDid) {
    PanelDriver game;
    game.OpenPanel("MatchHistory");
    EXPECT_THAT(game.Rows(), IsEmpty());
    game.Choose("AddonPanel/Back");

    game.Tap("Home/Play");
    const auto played = SeeMatchThrough(game, 2);
    game.Choose("Result/OK");
    game.Run(5);
    const int trophies = game.Data().Profile.CurrentTrophies;

    game.OpenPanel("MatchHistory");
    // The row and the result page may differ in letter case, so only the word is compared.
    ASSERT_THAT(game.Column("Result"), ElementsAre(testing::StrCaseEq(played.second)));
    game.Tap("Row/Watch");
    // The replay launches no cards by hand, yet must reach the same digest and the same verdict as
    // the match that was played.
    EXPECT_EQ(SeeMatchThrough(game, 0), played);

    game.Choose("Result/OK");
    EXPECT_TRUE(game.IsShown("Home/Play"));
    // Watching must not count as playing: no trophies change and no second entry is stored.
    EXPECT_EQ(game.Data().Profile.CurrentTrophies, trophies);
    EXPECT_EQ(game.Data().History.MatchHistory.Matches.size(), 1u);
}

TEST(Panels, TheHistoryScrollsFromTheNewestMatchAndCopesWithOddTeams) {
    PanelDriver game;
    // Matches are stored oldest first and listed newest first, giving 0, 2, 1, 0, 1. The first
    // three read Victory, Draw, Defeat, and after scrolling the last three read Defeat, Victory,
    // Defeat.
    for (const uint8_t winner : {1, 0, 1, 2, 0}) {
        game.Data().History.MatchHistory.Matches.push_back(StoredMatch("<color=\"red\">", winner));
    }

    game.OpenPanel("MatchHistory");
    EXPECT_THAT(game.Column("Result"), ElementsAre("Victory", "Draw", "Defeat"));
    // The enemy's name looks like a formatting tag and must be shown as plain text.
    EXPECT_FALSE(game.Find("Row/Enemy/Name").Get<Label>()->Style().HasMarkup);
    EXPECT_NE(game.PictureAt("Row/Enemy/Seat0"), &game.Kit().Headshots.Empty());
    EXPECT_EQ(game.PictureAt("Row/Enemy/Seat1"), &game.Kit().Headshots.Empty());
    // The enemy team has three cards, so seat 7 has no card at all, unlike seat 1, whose card is
    // unknown. Both must show the empty picture.
    EXPECT_EQ(game.PictureAt("Row/Enemy/Seat7"), &game.Kit().Headshots.Empty());

    game.Drag({320, 400}, {320, 1200});
    game.Run(3);
    EXPECT_THAT(game.Column("Result"), ElementsAre("Defeat", "Victory", "Defeat"));

    game.Choose(*game.Rows().back()->Find("Watch"));
    EXPECT_TRUE(game.IsShown("AddonPanel/Matches")) << "a match with an unknown card was started";
}

class PanelPictures : public testing::TestWithParam<int> {
protected:
    void Shoot(std::string_view name, std::string_view title) {
        // The banner is checked first, so a picture of the wrong page is reported under its name.
        // The height goes into the file name, as in panel-profile-960, which keeps the two runs
        // apart.
        EXPECT_EQ(game.TextOf("AddonPanel/Banner"), title) << name;
        game.SavePicture(fmt::format("panel-{}-{}", name, GetParam()));
    }

    // gtest sets the parameter before it builds the fixture, so GetParam can be used in this
    // initializer.
    PanelDriver game{{.ScreenHeight = GetParam()}};
};

TEST_P(PanelPictures, OfProfilesAndPlayers) {
    PanelDriver other(game, {});
    other.OpenProfile();
    other.Rename("WanderingMammoth");
    other.Restart();
    other.Invite(game.Name());
    // Requests arrive at login, so the game restarts to receive the invitation just sent.
    game.Restart();

    game.OpenProfile();
    Shoot("profile", "My Profile");
    game.Choose("Profile/Picture");
    Shoot("pictures", "Choose a Picture");

    game.OpenPanel("Friends");
    Shoot("no-friends", "Friends");
    game.OpenPlayer("Tab1", other.Name());
    Shoot("suggestion", "Player");
    game.OpenPlayer("Tab2", other.Name());
    Shoot("request", "Friend Request");
    const MenuNavigation& navigation = game.Menu().Context().Navigation;
    // With the load screen up, the Back tap must be blocked, so the banner still reads Friend
    // Request in the next picture.
    navigation.CanvasTransitionProxy(PopUpCanvas::LoadScreen, true);
    game.Choose("AddonPanel/Back");
    Shoot("loading", "Friend Request");
    navigation.CanvasTransitionProxy(PopUpCanvas::LoadScreen, false);

    game.Choose("Tab0");
    Shoot("friends", "Friends");
    game.OpenPlayer("Tab0", other.Name());
    Shoot("friend", "Friend");

    auto& ranking = game.Data().Statistics.TrophyRanking;
    ranking.clear();
    for (int i = 0; i < 12; ++i) {
        // The player's own entry is the fourth, with 2400 - 630 = 1770 trophies, and the rest
        // repeat the other player. Trophies fall to 90 in the twelfth entry and picture ids run
        // from 14 down to 3.
        const PlayerProfile& player = (i == 3 ? game : other).Data().Profile;
        const int trophies = 2400 - 210 * i;
        ranking.push_back(
            {i + 1, trophies, player.EntityId, ProfilePictureId(14 - i), player.DisplayName, 1, trophies});
    }
    game.OpenPanel("Ranking");
    Shoot("ranking", "Ranking");
    game.Choose(*game.Rows().front());
    Shoot("ranked-player", "Player");
    // Back from a ranked player must return to the ranking, with rank 1 among the visible rows.
    game.Choose("AddonPanel/Back");
    EXPECT_THAT(game.Column("Rank"), Contains("1"));
}

TEST_P(PanelPictures, OfMailHistoryAndOptions) {
    game.Data().Profile.SetDisplayName("WanderingMammoth");
    game.OpenPanel("News");
    Shoot("news", "News");
    game.Choose(*game.Rows().at(0));
    Shoot("news-item", "News");
    EXPECT_EQ(game.TextOf("Letter/Message"), game.Data().Title.TitleNews.at(0).Body);

    game.OpenPanel("Gifts");
    Shoot("gifts", "Gifts");
    game.Choose(*game.Rows().at(0));
    Shoot("gift", "Gift");

    game.OpenPanel("MatchHistory");
    Shoot("no-matches", "Match History");
    // The win is stored last and so is listed first, and it is the only match against the
    // differently named enemy.
    for (const uint8_t winner : {2, 1, 0}) {
        game.Data().History.MatchHistory.Matches.push_back(
            StoredMatch(winner == 0 ? "Player1207" : "ThunderingBadger", winner));
    }
    // Opened anew so that the page is built with the matches just added.
    game.OpenPanel("MatchHistory");
    Shoot("matches", "Match History");

    game.OpenPanel("Options");
    Shoot("options", "Options");
}

INSTANTIATE_TEST_SUITE_P(ShortAndTallScreens, PanelPictures, testing::Values(960, 1200));

} // namespace
} // namespace vexa
