/*
 * Places the nodes of a mail row and of an opened letter. Both build a news group and a gift group
 * on top of shared parts, and return references that the displays fill in and switch on or off.
 * The texts that depend on the mail start blank.
 */
#include "client/home-menu/panels/mail/MailLayout.h"

#include "client/home-menu/rewards/Sunburst.h"

namespace vexa {
namespace {

constexpr Color FadedInk = Color::Hex(0x6f5f78);
constexpr Color PaperShade = Color::Hex(0xe3c9a3);

// The base of the styles below: Headline and Aside inherit its shrinking and middle alignment, so
// a change here reaches both.
constexpr TextStyle OneLine = TextStyles::Reading.Fitted(TextFit::Shrink).Aligned(TextVerticalAlign::Middle);
constexpr TextStyle Headline = OneLine.With(&TextStyle::Weight, FontWeight::Black);
constexpr TextStyle Aside = OneLine.Sized(20).Colored(FadedInk);

Place FromLeft(Vec2 position, Vec2 size) {
    return Place::Inside(Anchor::LeftMiddle, position, size);
}

// Offsets count from the right edge, so a negative x moves inward.
Place FromRight(Vec2 position, Vec2 size) {
    return Place::Inside(Anchor::RightMiddle, position, size);
}

} // namespace

MailElementLayout BuildMailElementLayout(Node& row, const Toolkit& kit) {
    const UiKit ui(kit);
    Put<SplashRenderer>(row, "Paper", Place::Fill(), GlobalColorIndex::Filler, CardShapes::SmallNoGlare);

    // News and gift share this place, as a row shows one of the two at a time.
    const Place icon = FromLeft({12, 4}, {54, 54});
    Node& news = AddRect(row, "News");
    ui.Icon(news, "Icon", icon, "nav_news");
    Node& gift = AddRect(row, "Gift");
    ui.Icon(gift, "Icon", icon, "nav_gifts");

    // The button sits on the row itself, so it serves both groups. On the right of a gift, the
    // count covers 14 to 106 units from the edge and the image begins at 112.
    return {
        .Button = ui.MakeButton(row),
        .News = news,
        .NewsTitle = ui.Text(news, "Title", FromLeft({76, 17}, {290, 30}), "", Headline),
        .Date = ui.Text(news, "Date", FromRight({-16, 16}, {152, 26}), "", Aside.Aligned(TextAlign::Right)),
        .Message = ui.Text(news, "Message", FromLeft({76, -10}, {452, 26}), "", Aside),
        .Gift = gift,
        .GiftTitle = ui.Text(gift, "Title", FromLeft({76, 5}, {290, 40}), "", Headline.Sized(28)),
        .GiftImage = ContentSlot::Build(gift, kit, FromRight({-112, 4}, {56, 56}), {}),
        .ContentCount =
            ui.Text(gift, "Count", FromRight({-14, 5}, {92, 40}), "", TextStyles::Normal.Aligned(TextAlign::Left)),
    };
}

MailInfoLayout BuildMailInfoLayout(Node& content, const Toolkit& kit) {
    const UiKit ui(kit);
    // Takes the distance down from the top and negates it, since y grows upward. The title covers
    // 30 to 86, the time 92 to 120 and the rule 132 to 136.
    const auto line = [](float top, float height) { return Place::Strip(StretchAnchor::TopStretch, -top, height, 32); };

    ui.Panel(content, "Paper", Place::Fill(-6, -12, -6, -6), GlobalColorIndex::Filler);
    Put<RawImage>(content, "Rule", line(132, 4), PaperShade);

    Node& news = AddRect(content, "News");
    Node& gift = AddRect(content, "Gift");
    // Shares its center with the gift image, and at 440 against 240 reaches 100 units past it on
    // each side.
    Put<Sunburst>(gift, "Rays", Place::Center({0, -14}, {440, 440}), kit, Colors::Yellow.WithAlpha(0.7f));
    // Covers -59 to 31 about the center; the number takes 31 to 101, so they read as one line.
    ui.Text(gift, "IdCaption", Place::Inside(Anchor::CenterTop, {-14, -92}, {90, 28}), "Item no.", Aside);

    return {
        .Title = ui.Text(content, "Title", line(30, 56), "", Headline.Sized(38).Aligned(TextAlign::Center)),
        .News = news,
        .TimeStamp = ui.Text(news, "Time", line(92, 28), "", Aside.Aligned(TextAlign::Center)),
        .Message = ui.Text(news, "Message", Place::Fill(32, 30, 32, 158), "", TextStyles::Reading.Sized(28)),
        .Gift = gift,
        .GiftImage = ContentSlot::Build(gift, kit, Place::Center({0, -14}, {240, 240}),
                                        Place::Center({0, -250}, {480, 60}), TextStyles::Title),
        .ContentId = ui.Text(gift, "Id", Place::Inside(Anchor::CenterTop, {66, -92}, {70, 28}), "", Aside),
    };
}

} // namespace vexa
