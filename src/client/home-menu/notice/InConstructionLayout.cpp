/*
 * Builds the notice pop-up: a framed paper with a clipped window, in which a long letter of
 * paragraphs hangs, and two buttons below. The rows are stacked from the top by a running offset,
 * with an optional first word ahead of the fixed ones. The parts are returned together with the
 * extra height that the first word takes, so the caller can allow for it.
 */
#include "client/home-menu/notice/InConstructionLayout.h"

#include "platform/engine/canvas/CanvasGroup.h"

namespace vexa {
namespace {

struct Paragraph {
    std::string_view Icon;
    std::string_view Heading;
    std::string_view Text;
};

constexpr Paragraph Paragraphs[] = {
    {"icon_warning", "Mind the wet paint!", "Yurra Vexa is still being built. Clubs and quests are not open yet."},
    {"tab_team", "Your team", "It holds eight cards. Swap in new ones on the TEAM page as you collect them."},
    {"icon_battle", "Battle", "Tap PLAY to find an opponent. Win to earn trophies, coins and pass points."},
    {"icon_training", "Train", "Try a new team against the computer first. There is nothing to lose."},
    {"tab_marbles", "Collect", "Crush marbles for new cards, and for the points that level them up."},
    {"icon_chat", "Talk to us", "Found a bug, or have an idea? Join the chat and tell us. Thank you for playing!"},
};

// Six paragraphs of this height make 1116, far more than the window shows at once.
constexpr float ParagraphHeight = 186;
/// Room for a few more lines, such as a long path.
constexpr float FirstWordHeight = 330;
constexpr Vec2 ButtonSize(250, 96);

void AddParagraph(const UiKit& ui, Node& letter, const Paragraph& paragraph, float top, float height = ParagraphHeight,
                  std::string_view name = "Paragraph") {
    Node& row = AddRect(letter, std::string(name), Place::Strip(StretchAnchor::TopStretch, top, height, 18));
    ui.Icon(row, "Icon", Place::Inside(Anchor::LeftTop, {0, -10}, {104, 104}), paragraph.Icon);
    // The bottom inset leaves the heading the top 46 of the row, whatever its height. The text
    // starts at 52, just below it.
    ui.Text(row, "Heading", Place::Fill(122, height - 46, 0, 0), paragraph.Heading,
            TextStyles::Heading.Sized(31).Colored(Colors::Yellow).Aligned(TextAlign::Left));
    ui.Text(row, "Text", Place::Fill(122, 10, 0, 52), paragraph.Text, TextStyles::Reading);
}

} // namespace

InConstructionLayout BuildInConstructionLayout(Node& screen, const Toolkit& kit, const NoticeWord& firstWord) {
    const UiKit ui(kit);
    const PopUpParts popUp = ui.PopUp(screen, "Notice", Place::Center({0, -10}, {580, 780}), "Under Construction");

    // The 140 at the bottom keeps the paper clear of the buttons, which reach up to 32 + 96 = 128.
    const Place page = Place::Fill(24, 140, 24, UiKit::PopUpTitleRoom);
    Node& paper = Put<SplashRenderer>(popUp.Root, "Paper", page, GlobalColorIndex::Filler, CardShapes::Flat).GetNode();
    Node& window = AddRect(paper, "Window", Place::Fill(CardShapes::Flat.Outline));
    // Cuts off what hangs out of the window, as the letter is longer than it.
    window.Add<CanvasGroup>().SetClips(true);

    // Has no height of its own. The rows are placed from its top edge and hang below it, so moving
    // this node moves them all.
    Node& letter = AddRect(window, "Letter", Place::Strip(StretchAnchor::TopStretch, 0, 0));
    // Offsets grow downwards as negative numbers: the rows start at -20, -206, -392 and so on, or
    // 330 lower after a first word.
    float top = -20;
    const float extraHeight = firstWord.IsEmpty() ? 0 : FirstWordHeight;
    if (!firstWord.IsEmpty()) {
        AddParagraph(ui, letter, {"icon_warning", firstWord.Heading, firstWord.Text}, top, FirstWordHeight,
                     "FirstWord");
        top -= FirstWordHeight;
    }
    for (const Paragraph& paragraph : Paragraphs) {
        AddParagraph(ui, letter, paragraph, top);
        top -= ParagraphHeight;
    }

    // Two buttons 250 wide with margins of 28 leave a gap of 24 in the pop-up's width of 580.
    const Place link = Place::Inside(Anchor::LeftBottom, {28, 32}, ButtonSize);
    const Place ok = Place::Inside(Anchor::RightBottom, {-28, 32}, ButtonSize);
    return {
        .PopUp = popUp,
        .Letter = letter,
        .Link = ui.IconButton(popUp.Root, "Chat", link, "icon_chat", "CHAT").Button,
        .Ok = ui.TextButton(popUp.Root, "Ok", ok, "OK", GlobalColorIndex::Yellow).Button,
        .ExtraHeight = extraHeight,
    };
}

} // namespace vexa
