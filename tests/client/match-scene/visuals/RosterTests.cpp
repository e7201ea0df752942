/*
 * Puts the cards of the EIT range through the match visuals and fails on logged errors or
 * warnings. One test plays each card's preview scripts and gathers the clips heard, another
 * launches all the cards into one fight and counts the entity kinds, and the last bounds the draw
 * calls of a crowded fight. A CapturedLog has to exist before the steps whose messages it is to
 * hold.
 */
#include "client/toolkit/display/EntityDisplayData.h"
#include "tests/client/match-scene/support/StagedFight.h"
#include "tests/core/CapturedLog.h"

#include <gmock/gmock.h>

#include <set>

namespace vexa {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

// Walks the numbers from FirstCard to LastCard inclusive, so each number between them has to be a
// card; a new card inside the range is tested without a change here.
std::vector<EIT> AllCards() {
    std::vector<EIT> cards;
    for (int i = static_cast<int>(FirstCard); i <= static_cast<int>(LastCard); ++i) cards.push_back(EIT(i));
    return cards;
}

/// Long frames, so that whole matches pass quickly; the visuals must cope with those too.
constexpr double SlowFrame = 0.04;

TEST(Roster, EveryPreviewScriptRunsCleanlyAndSoundsItsCard) {
    using enum ClipType;
    // A card's clips must be among those heard, but others may sound too; a card without an entry
    // is checked for its log alone.
    const std::map<EIT, std::vector<ClipType>> signatures = {
        {EIT::t_Bayu, {PlaceItem, Explosion}},
        {EIT::t_Visa, {Charge_Low, Visa_Wave}},
        {EIT::t_Ospo, {Ospo_Paint, Ospo_Poof}},
        {EIT::t_Ark, {Ark_Spawn, Nexus_Hit, Nexus_Charge, Nexus_Charge_Blast}},
        {EIT::t_Aros, {Aros_Wind_Line, Aros_Wind_Blast}},
        {EIT::t_Flikk, {PlaceItem, Flikk_Card_Throw, Flikk_Card_Hit}},
        {EIT::t_Jade, {Jade_Kick, Jade_Ball_Hit}},
        {EIT::t_Duke, {Duke_Increment_0}},
        {EIT::t_Ivan, {Ivan_Slam}},
        {EIT::c_Explosion, {Crystal_Idle, Crystal_Boosted, Crystal_Break_Normal, Crystal_Break_Failed}},
        {EIT::c_Heal, {Status_Heal}},
        {EIT::m_RipeBanana, {Explosion}},
        {EIT::m_PaintSpitter, {PaintSpitter_Shoot_Paint, PaintSpitter_Paint_Hit}},
        {EIT::s_Beam, {Beam_Beam}},
        {EIT::s_Meteor, {Meteor_Start, Explosion}},
        {EIT::s_Dissonance, {Dissonance}},
        {EIT::b_BananaFarm, {BananaFarm_Spawn}},
        {EIT::b_TwinCannon, {TwinCannon_Shoot, TwinCannon_Hit}},
        {EIT::b_BigMage, {BigMage_MagicCircle, Explosion}},
    };

    // One driver serves all the cards, so each card also starts on whatever the previous one left
    // behind.
    MatchSceneDriver driver;
    for (const EIT card : AllCards()) {
        SCOPED_TRACE(ToString(card));
        const CapturedLog log;
        const std::vector<PreviewEntry>& scripts = EntityDisplayData::GetData(card).PreviewEntries;
        driver.Start(GameSceneInitializationArgs::Preview(scripts));

        // On into the second round, so that the last script is swapped for the first.
        double seconds = 1;
        for (const PreviewEntry& script : scripts) seconds += script.Seconds;

        std::set<ClipType> heard;
        for (; seconds > 0; seconds -= SlowFrame) {
            driver.StepBy(SlowFrame);
            for (const ClipType clip : driver.Kit.AudioPlayer.PlayingClips()) heard.insert(clip);
        }
        // Shutting down belongs to the card's own log: messages from the three seconds after it
        // still count against this card.
        driver.Scene.TurnOffAll();
        driver.Run(3);

        if (signatures.contains(card)) EXPECT_THAT(heard, IsSupersetOf(signatures.at(card)));
        EXPECT_THAT(log.Errors, IsEmpty());
        EXPECT_THAT(log.Warnings, IsEmpty());
    }
}

TEST(Roster, EveryKindFightsOnScreenWithoutAComplaint) {
    // Distinct kinds are compared, so several entities of one kind add one; a new kind on the
    // field needs a new number here.
    constexpr size_t KindCount = 43;
    StagedFight fight;
    const CapturedLog log;

    for (const EIT card : AllCards()) {
        fight.Launch(card, GameSide::BOTTOM, {2, 1});
        fight.Launch(card, GameSide::TOP, {1, -2});
        fight.Run(0.4);
        fight.CountDrawCalls();
    }
    // AllCards yields EIT values only, so these two are placed directly.
    fight.Place(PE::OspoFire, GameSide::BOTTOM, {0, 0});
    fight.Place(FE::FionaCake, GameSide::BOTTOM, {0, 0});
    fight.Run(15);

    std::set<EntityTypeUnion> kinds;
    for (const auto& entity : fight.Simulation().EntityManager().Entities()) kinds.insert(entity->EntityTypeUnion);
    EXPECT_EQ(kinds.size(), KindCount);
    EXPECT_THAT(log.Errors, IsEmpty());
    EXPECT_THAT(log.Warnings, IsEmpty());
}

TEST(Roster, ACrowdedFightIsDrawnFromEitherSideInFewDrawCalls) {
    for (const GameSide viewer : {GameSide::BOTTOM, GameSide::TOP}) {
        StagedFight fight(viewer);
        fight.Crowd();
        // The limit is checked after 0.9, 1.8 and 2.7 seconds of the same fight, and a fresh fight
        // is built for each viewer.
        for (int moment = 1; moment <= 3; ++moment) {
            fight.Run(0.9);
            fight.SavePicture(fmt::format("fight-{}-{}", IsTop(viewer) ? "top" : "bottom", moment));
            EXPECT_LE(fight.CountDrawCalls(), 60);
        }
    }
}

} // namespace
} // namespace vexa
