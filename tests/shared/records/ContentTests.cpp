/*
 * Checks the log and label texts of several kinds of content, including kinds that lack one.
 */
#include "shared/records/Content.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(Content, DescribesItselfForLogsAndLabels) {
    // An unknown card prints its number, as 99 does. A missing text gives an error string and does
    // not throw, and the two forms are independent: a pass has a label but no log text.
    const struct {
        Content content;
        const char *debug, *display;
    } cases[] = {
        {Content::Empty(), "Empty Content", "empty"},
        {Content::NewEntityItem(EIT::b_BigMage), "NewUnit: b_BigMage", "b_BigMage"},
        {Content::EntityItemPoints(EIT{99}, 5), "UnitPoints: 99, Count: 5", "99"},
        {Content::Currency(CurrencyType::Coin, 100), "Coin: 100", "100 Coin"},
        {Content::PickupMarble(EIT::t_Jade, 3), "Marble: PickUp, Count: 3", "PickUp Marble. SecondId: 8"},
        {Content::Skin(EIT::s_Beam, 1), "Skin: s_Beam, Index: 1", "s_Beam. Skin: 1"},
        {Content::Pass(4), "ERROR: ContentType not found", "Vexa Pass"},
        {Content::ProfilePicture(ProfilePictureId::Ark_Default), "ERROR: ContentType not found",
         "ERROR: ContentType not found"},
    };
    for (const auto& [content, debug, display] : cases) {
        EXPECT_EQ(content.ToDebugString(), debug);
        EXPECT_EQ(content.ToDisplayString(), display);
    }
    // Asking for a card that the content does not hold throws.
    EXPECT_THROW(Content::Pass(4).EntityItemType(), std::invalid_argument);
}

} // namespace
} // namespace vexa
